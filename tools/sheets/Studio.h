#pragma once

#include "engine/assets/Image.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "sheets/Subjects.h"

namespace dashmere::sheets {

// An application with nothing in it but a camera and a caption, which photographs one subject at a time.
class Studio {
public:
    explicit Studio(int cellSize);

    engine::Image Draw(const Sheet& sheet);

private:
    engine::Image Photograph(const Subject& subject);
    void Aim(const engine::Bounds& bounds, const Subject& subject);

    engine::Application _application;
    engine::Ref<engine::Object> _set;
    int _cellSize;
};

}  // namespace dashmere::sheets
