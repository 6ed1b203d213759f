#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A widget that shows a whole texture of its own: the splash, a friend's portrait, a downloaded icon.
class Picture final : public Widget {
public:
    static void Describe(Fields<Picture>& fields);

    // One unit for each of the texture's pixels.
    void MakePixelPerfect() override;
    void Fill(WidgetShape& shape, Vec2 pixelsPerUnit) override;

    // Without one it shows nothing.
    std::shared_ptr<Texture> texture;

private:
    // An enabled picture is soon drawn, so a large one begins decoding now.
    void OnEnable() override;

    std::shared_ptr<Material> _material;
};

}  // namespace engine
