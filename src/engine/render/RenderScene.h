#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Camera;
class DrawList;
class Renderer;

// The live cameras and renderers, and which of the latter the former can see.
class RenderScene : public Tracked {
public:
    RenderScene();

    static RenderScene& Instance();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    // In the order they draw.
    std::vector<Ref<Camera>> Cameras() const;

    // Fills a list with all that its camera sees.
    void Collect(DrawList& list) const;

private:
    // A renderer with other components beside it, which may want to know when it is seen.
    struct Watched {
        Ref<Renderer> renderer;
        bool wasSeen = false;
    };

    void ReportVisibility();

    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<Watched> _watched;
};

}  // namespace engine
