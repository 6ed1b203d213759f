#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Something that cameras draw while it is live. The other components of its object hear `OnBecameVisible` and
// `OnBecameInvisible` as it enters and leaves the cameras' view, whether or not any frame is really drawn.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    // `material` for one, or `materials` for one a part.
    static void Describe(Fields<Renderer>& fields);

    // What it draws with, which other renderers may share: those it was given, else those that its mesh names.
    Materials sharedMaterials() const;
    void SetSharedMaterials(Materials materials);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

    // Its first material as a copy of its own, made on first use.
    std::shared_ptr<Material> material();

    // The box around it in the world. One that has none is never culled.
    virtual std::optional<Bounds> bounds() const { return std::nullopt; }

    // Hands in what it draws for one camera. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

protected:
    // A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

    virtual Materials DefaultMaterials() const { return {}; }

    // The material that it was given for a part, the last one serving all further parts; null when it has none.
    const Material* GivenMaterial(std::size_t part) const;

private:
    friend class RenderScene;

    std::shared_ptr<Material> _material;
    Materials _materials;
    std::weak_ptr<Material> _ownMaterial;
    std::size_t _slot = 0;
    bool _isWatched = false;
};

}  // namespace engine
