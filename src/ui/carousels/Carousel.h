#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Grid;
}

namespace dashmere {

class CenterOnChild;

// A cell's place in its carousel.
class OverlayIndex final : public engine::Component {
public:
    int index = 0;
};

// The badges that follow one of a carousel's models.
class CarouselOverlay : public engine::Component {
public:
    int GetIndex() const { return _placementIndex; }

    // In cells and a half: 0 at the centre, and 1 or more once the model has its least size.
    float currentDistFromCenter() const { return _currentDistFromCenter; }
    void SetCurrentDistFromCenter(float distance);

protected:
    // Whether the model may have moved on the screen since the overlay last followed it: the carousel has scrolled, or
    // the window has another size. Clears it.
    bool TakeDirtyDist();

    // Whether cameras draw both the models and the overlays: the developer's key can hide the interface.
    static bool CanProject();

    // Where a point of the models' picture lies among the overlays.
    engine::Vec2 Project(engine::Vec3 world) const;

    int _placementIndex = 0;

private:
    float _currentDistFromCenter = 0;
    bool _dirtyDist = true;
    engine::Vec2 _projectedScreenSize{0};
};

// A row of 3D previews that the player slides sideways, largest in the middle, each with an overlay of badges. It sits
// on its scroll view. Its cameras draw over every popup, so it hides while one shows.
class Carousel final : public engine::Component {
public:
    static constexpr float DEFAULT_SCALE_FACTOR = 7;
    static constexpr float FOCUSED_SCALE_FACTOR = 10;

    static void Describe(engine::Fields<Carousel>& fields);

    // Destroys all items, and scrolls back to the start.
    void Clear();

    // Both take the model over and give it a new overlay. `Add` says which place it has.
    int Add(std::string_view name, const engine::Ref<engine::Object>& model);
    void Replace(int index, const engine::Ref<engine::Object>& model);

    void CenterOn(int index);
    std::optional<int> centeredIndex() const;

    // A tap on any other item brings that one to the centre.
    bool IsTapOnCenteredItem(engine::Vec2 screenPosition);

    int count() const { return static_cast<int>(_items.size()); }
    engine::Object& model(int index) const { return *ItemAt(index).model; }
    engine::Object& overlay(int index) const { return ItemAt(index).overlay->object(); }

    // It is back after a popup or the purchase overlay.
    engine::Event<> OnRevealed;

private:
    struct Item {
        engine::Ref<engine::Object> cell;
        engine::Ref<engine::Object> model;
        engine::Ref<CarouselOverlay> overlay;
    };

    void Update() override;

    const Item& ItemAt(int index) const { return _items.at(static_cast<std::size_t>(index)); }
    void ScaleScrollModels();
    void HideBehindPopups();

    engine::Ref<engine::Grid> scrollGrid;
    engine::Ref<CenterOnChild> _centerer;
    engine::Ref<engine::Object> scrollAnchor;
    engine::Ref<engine::Object> overlayParent;
    engine::Ref<engine::Object> overlayTemplate;

    // What else the screen draws in front of its models, and so must hide along with them.
    engine::Ref<engine::Object> overModel;

    std::vector<Item> _items;
};

}  // namespace dashmere
