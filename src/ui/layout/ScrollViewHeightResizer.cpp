/*
 * Sizes a scrolling list from the layout's height and covers the rest of the screen with touch
 * areas, so that rows outside the window cannot be pressed. ScrollViewHeightResizer arranges its
 * parts at the start, when asked through its flag, or when a getter needs the result first.
 * ScrollViewCollider adds only the touch areas. Both hand the blocking to Blockers, which reads
 * the edges from the scroll collider, so that collider must have its final place and size
 * beforehand.
 */
#include "ui/layout/ScrollViewHeightResizer.h"

#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "engine/widgets/motion/ScrollBar.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/touch/TouchArea.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

// How far the grid starts below the upper edge of the list.
constexpr float GRID_INSET = 2;

void SetHeightOf(engine::Object& object, float height) {
    object.SetLocalScale({object.localScale().x, height, object.localScale().z});
}

// Makes the touch areas that cover the screen above and below a scroll view's own.
struct Blockers {
    void AddTop(float screenTop) const { Add("TopScrollBlocker", Edge(1), screenTop); }
    void AddBottom(float screenBottom) const { Add("BottomScrollBlocker", screenBottom, Edge(-1)); }

    // The collider's scale serves as its height: at y 230 with a scale of 380 its edges are 420
    // and 40. The result is in the space of the collider's parent, and Add uses it unchanged in
    // the space of `parent`, so the two must agree.
    float Edge(float side) const { return scrollCollider.localPosition().y + side * scrollCollider.localScale().y / 2; }

    void Add(std::string name, float bottom, float top) const {
        const auto blocker = engine::Object::Create(std::move(name), parent);
        // A touch area is placed by its middle and sized by its scale: edges at 420 and 480 give a
        // y of 450 and a height of 60.
        blocker->SetLocalPosition({0, (bottom + top) / 2, z});
        blocker->SetLocalScale({engine::Screen::Size().x, top - bottom, 1});
        blocker->AddComponent<engine::TouchArea>()->center.z = depth;
    }

    // Filled by position in braces, so the order matters. `z` places the blocker itself, while
    // `depth` shifts only the centre of its touch area; as both are floats, a swap would compile.
    engine::Object& parent;
    const engine::Object& scrollCollider;
    float z;
    float depth;
};

}  // namespace

ENGINE_COMPONENT(ScrollViewHeightResizer);
ENGINE_COMPONENT(ScrollViewCollider);

void ScrollViewHeightResizer::Describe(engine::Fields<ScrollViewHeightResizer>& fields) {
    using Self = ScrollViewHeightResizer;
    fields.Optional("scrollBar", &Self::_scrollBar);
    fields.Optional("scrollCollider", &Self::_scrollCollider);
    fields.Optional("scrollPanel", &Self::_scrollPanel);
    fields.Optional("grid", &Self::_grid);
    fields.Optional("staticObjectsHeight", &Self::_staticObjectsHeight);
    fields.Optional("centerOffset", &Self::_centerOffset);
    fields.Optional("topStaticObjectsHeight", &Self::_topStaticObjectsHeight);
    fields.Optional("addTopCollider", &Self::_addTopCollider);
    fields.Optional("addBottomCollider", &Self::_addBottomcollider);
    fields.Optional("zDepth", &Self::_zDepth);
}

void ScrollViewHeightResizer::OnStart() {
    rearrange = false;
    RearrangeWidgets();
    // A resize only sets the flag. RootScaler changes the layout's height in a listener to the
    // same event, and waiting for Update makes the order of the listeners irrelevant. Several
    // resizes before one Update also cost a single arrangement.
    engine::Screen::OnResized().Add(this, [this] { rearrange = true; });
}

void ScrollViewHeightResizer::Update() {
    if (!std::exchange(rearrange, false)) return;
    engine::Log::Info("ScrollViewResizer update (rearrange){}", name());
    RearrangeWidgets();
}

// Goes through all the parts before answering, so that one run logs everything that is not set.
bool ScrollViewHeightResizer::HasAllParts() const {
    if (!_scrollBar) engine::Log::Error("ScrollBar not set in ScrollViewHeightResizer");
    if (!_scrollCollider) engine::Log::Error("ScrollCollider not set in ScrollViewHeightResizer");
    if (!_scrollPanel) engine::Log::Error("ScrollPanel not set in ScrollViewHeightResizer");
    if (!_grid) engine::Log::Error("Grid not set in ScrollViewHeightResizer");
    const auto root = UIScreenController::Instance().root;
    if (!root) engine::Log::Warning("Root is not set in the UIScreenController");
    return _scrollBar && _scrollCollider && _scrollPanel && _grid && root;
}

void ScrollViewHeightResizer::RearrangeWidgets() {
    if (!HasAllParts()) return;
    const int layoutHeight = UIScreenController::Instance().root->manualHeight();
    const int halfLayoutHeight = layoutHeight / 2;  // in whole units, as the rows are laid out
    // With a layout of 480, fixed parts of 100 in total, 60 of them on top, and an offset of -10,
    // the middle is 230, the height 380 and the top 420. The window then runs from 40 to 420. The
    // offset must be half of bottom minus top, here (40 - 60) / 2, for the window to meet `top`.
    const float middle = _centerOffset + static_cast<float>(halfLayoutHeight);
    const float height = static_cast<float>(layoutHeight) - _staticObjectsHeight;
    const float top = static_cast<float>(layoutHeight) - _topStaticObjectsHeight;

    _scrollPanel->clipRange.y = middle;
    _scrollPanel->clipRange.w = height;
    // Undoes any scrolling, since the clip range set above is relative to the panel.
    _scrollPanel->object().SetLocalY(0);
    _grid->SetLocalY(top - GRID_INSET);
    _scrollCollider->SetLocalY(middle);
    SetHeightOf(*_scrollCollider, height);
    SetHeightOf(_scrollBar->background->object(), height);
    _scrollBar->object().SetLocalY(top);

    // The getters can bring us here while the object is inactive, and then no routine is started.
    if (object().activeInHierarchy()) Start(RepositionDraggablePanel(1));
    // Blockers are made once, after the collider has been placed; otherwise each new arrangement
    // would add another pair.
    if (!std::exchange(isCalculated, true)) AddColliders();
}

engine::Vec4 ScrollViewHeightResizer::clipping() {
    if (!isCalculated) RearrangeWidgets();
    return _scrollPanel->clipRange;
}

engine::Vec3 ScrollViewHeightResizer::scrollPanelPosition() {
    if (!isCalculated) RearrangeWidgets();
    return _scrollPanel->object().localPosition();
}

void ScrollViewHeightResizer::AddColliders() {
    const Blockers blockers{object(), *_scrollCollider, object().localPosition().z, _zDepth};
    if (_addTopCollider) blockers.AddTop(engine::Screen::Size().y);
    if (_addBottomcollider) blockers.AddBottom(0);
}

engine::Routine ScrollViewHeightResizer::RepositionDraggablePanel(int frames) {
    // Lets the new sizes take effect before the view works out its starting position.
    co_await engine::Frames(frames);
    if (const auto view = _scrollPanel->GetComponent<engine::ScrollView>()) view->ResetPosition();
}

void ScrollViewCollider::Describe(engine::Fields<ScrollViewCollider>& fields) {
    fields.Optional("scrollCollider", &ScrollViewCollider::_scrollCollider);
    fields.Optional("addTopCollider", &ScrollViewCollider::_addTopCollider);
    fields.Optional("addBottomCollider", &ScrollViewCollider::_addBottomCollider);
    fields.Optional("zDepth", &ScrollViewCollider::_zDepth);
}

void ScrollViewCollider::AddTopAndBottomColliders() {
    // The order of the tests matters: without a collider the flag stays unset, so a later call can
    // still add the blockers.
    if (!_scrollCollider || std::exchange(_added, true)) return;
    const int halfPixels = engine::Screen::Height() / 2;  // whole pixels, like the screen's own centre
    const auto halfHeight = static_cast<float>(halfPixels);
    const Blockers blockers{*object().parent(), *_scrollCollider, object().localPosition().z, _zDepth};
    // The origin is the middle of the screen, so its edges are at plus and minus half the height:
    // 568 for 1136 pixels.
    if (_addTopCollider) blockers.AddTop(halfHeight);
    if (_addBottomCollider) blockers.AddBottom(-halfHeight);
}

}  // namespace dashmere
