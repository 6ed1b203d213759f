#pragma once

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A picture from an atlas. One that has a border there is sliced: its corners keep their size.
class Sprite final : public Widget {
public:
    // How much `fillAmount` shows: from the left, from the bottom, or clockwise from twelve o'clock.
    ENGINE_NESTED_ENUM(FillDirection, Horizontal, Vertical, Radial);

    static void Describe(Fields<Sprite>& fields);

    // A name that the atlas lacks is logged as an error and shows nothing, as does the empty name.
    const std::string& spriteName() const { return _spriteName.text; }
    void SetSpriteName(std::string name);

    std::shared_ptr<Atlas> atlas() const { return _atlas ? _atlas : Atlas::Default(); }
    void SetAtlas(std::shared_ptr<Atlas> atlas) { _atlas = std::move(atlas); }

    // Null when it shows nothing.
    const Atlas::Entry* entry() const { return atlas()->Find(spriteName()); }

    void MakePixelPerfect() override;
    void Fill(WidgetShape& shape, Vec2 pixelsPerUnit) override;

    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invertFill = false;

    // It is as large as fits its size without being distorted.
    bool keepAspect = false;

    // It is repeated at its natural size in place of being stretched.
    bool tiled = false;

    // Enlarges or shrinks a sliced sprite's corners.
    float borderScale = 1;

private:
    // Checked as it is read, so that a slip in content is reported with its place.
    struct Name {
        static Name FromContent(const Value& value);
        std::string text;
    };

    void OnCreate() override;

    Vec2 size() const { return glm::abs(Vec2(object().localScale())); }
    Rect AreaFor(const Atlas::Entry& sprite) const;
    void FillSliced(WidgetShape& shape, const Atlas::Entry& sprite) const;
    void FillTiled(WidgetShape& shape, const Atlas::Entry& sprite) const;
    void FillStraight(WidgetShape& shape, const Atlas::Entry& sprite) const;
    void FillRadial(WidgetShape& shape, const Atlas::Entry& sprite) const;

    Name _spriteName;
    std::shared_ptr<Atlas> _atlas;
};

}  // namespace engine
