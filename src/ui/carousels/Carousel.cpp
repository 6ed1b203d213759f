/*
 * Keeps a row of items, each made of a grid cell that is scrolled and centred, a 3D model placed
 * at the cell's x, and an overlay for its badges. Each frame the cell's distance from the middle
 * sets the model's size and visibility and is handed to the overlay, which can use it to decide
 * whether to project its badges again. An item's index is written on its cell when it is added and
 * holds until Clear, since Replace swaps only the model and the overlay.
 */
#include "ui/carousels/Carousel.h"

#include <fmt/core.h>

#include "common/TransformUtility.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/motion/Spring.h"
#include "profile/Globals.h"
#include "ui/layout/CenterOnChild.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr float MODEL_DEPTH = 50;
const engine::Vec3 MODEL_ROTATION{53, 183, 360};
constexpr float FOCUS_CELLS = 1.5f;

}  // namespace

ENGINE_COMPONENT(Carousel);

// Project uses both cameras without checking them, so this has to be true before it is called.
bool CarouselOverlay::CanProject() {
    return engine::CameraForLayer(Globals::LAYER_3DCLIP) && engine::CameraForLayer(Globals::LAYER_2DOVERLAY_CLIP);
}

// Called each frame. An unchanged distance leaves the flag alone, so a row at rest does not make
// its overlays project again.
void CarouselOverlay::SetCurrentDistFromCenter(float distance) {
    if (distance == _currentDistFromCenter) return;
    _currentDistFromCenter = distance;
    _dirtyDist = true;
}

bool CarouselOverlay::TakeDirtyDist() {
    const engine::Vec2 screen = engine::Screen::Size();
    const bool isDirty = _dirtyDist || screen != _projectedScreenSize;
    _dirtyDist = false;
    _projectedScreenSize = screen;
    return isDirty;
}

// Goes from the models' world to screen pixels through one camera, from there into the overlays'
// world through the other, and last into this object's own space.
engine::Vec2 CarouselOverlay::Project(engine::Vec3 world) const {
    const engine::Vec3 screen = engine::CameraForLayer(Globals::LAYER_3DCLIP)->WorldToScreenPoint(world);
    const engine::Vec3 flat = engine::CameraForLayer(Globals::LAYER_2DOVERLAY_CLIP)->ScreenToWorldPoint(screen);
    return object().InverseTransformPoint(flat);
}

void Carousel::Describe(engine::Fields<Carousel>& fields) {
    fields.Required("scrollGrid", &Carousel::scrollGrid);
    fields.Required("centerer", &Carousel::_centerer);
    fields.Required("scrollAnchor", &Carousel::scrollAnchor);
    fields.Required("overlayParent", &Carousel::overlayParent);
    fields.Required("overlayTemplate", &Carousel::overlayTemplate);
    fields.Required("overModel", &Carousel::overModel);
}

void Carousel::Clear() {
    // The list is emptied before the parts go, so count() is already 0 while they are being
    // destroyed.
    for (const Item& item : std::exchange(_items, {})) {
        for (const auto& part : {item.cell, item.model, engine::Ref<engine::Object>(item.overlay->object())}) {
            part->SetActive(false);
            part->Destroy();
        }
    }
    // The centerer must let go of its destroyed cell, and a spring still running would pull the
    // row away again. The move then cancels the scroll: at x = -300 it shifts the row by 300, back
    // to 0.
    _centerer->ClearCenterObject();
    engine::Spring::Cancel(object());
    GetComponent<engine::ScrollView>()->MoveRelative(-engine::RIGHT * object().localPosition().x);
}

int Carousel::Add(std::string_view name, const engine::Ref<engine::Object>& model) {
    const int index = count();
    // The padded number makes names sort by place: 002 comes before 010.
    const auto cell = engine::Object::Create(fmt::format("{:03}{}", index, name), scrollGrid->object());
    cell->AddComponent<OverlayIndex>()->index = index;
    // The grid must place the new cell before Replace copies its x to the model.
    scrollGrid->Reposition();
    _items.push_back({cell});
    Replace(index, model);
    return index;
}

// The cell stays, and with it the index and the scroll position. References got earlier from
// model() or overlay() for this index are stale afterwards, and the new overlay has to be set up
// again.
void Carousel::Replace(int index, const engine::Ref<engine::Object>& model) {
    Item& item = _items.at(static_cast<std::size_t>(index));
    if (item.model) {
        item.model->Destroy();
        item.overlay->object().Destroy();
    }
    item.model = model;
    model->SetName(item.cell->name());
    model->SetParent(scrollAnchor);
    model->SetLocalPose({item.cell->localPosition().x, 0, MODEL_DEPTH}, engine::Euler(MODEL_ROTATION),
                        engine::Vec3(DEFAULT_SCALE_FACTOR));
    TransformUtility::SetLayerRecursively(*model, Globals::LAYER_3DCLIP);

    const auto overlay = overlayTemplate->Instantiate(overlayParent);
    overlay->SetName(item.cell->name());
    item.overlay = overlay->GetComponent<CarouselOverlay>();
}

void Carousel::CenterOn(int index) {
    _centerer->CenterOnTransform(ItemAt(index).cell, true);
    // Sizes and distances are brought up to date at once, not at the next Update.
    ScaleScrollModels();
}

// Empty while nothing is centred, as after Clear.
std::optional<int> Carousel::centeredIndex() const {
    const auto cell = _centerer->centeredObject();
    return cell ? std::optional(cell->GetComponent<OverlayIndex>()->index) : std::nullopt;
}

bool Carousel::IsTapOnCenteredItem(engine::Vec2 screenPosition) {
    return _centerer->CenterOnClosestChildAtPosition(screenPosition);
}

void Carousel::Update() {
    ScaleScrollModels();
    HideBehindPopups();
}

// The panel clips the cells but not the models, which draw on a camera of their own: one whose cell is wholly off the
// shelf would raise a hand over the page's edge, and goes until it comes back.
void Carousel::ScaleScrollModels() {
    // Half the visible width plus half a cell: with a width of 400 and cells of 100, reach is 250.
    // A cell at 240 still shows a strip, while at 250 it only touches the edge and its model goes.
    const float reach = GetComponent<engine::Panel>()->clipRange.z / 2 + scrollGrid->cellWidth / 2;
    for (const Item& item : _items) {
        const float offset = object().localPosition().x + item.cell->localPosition().x;
        // With cells of 100, an offset of 75 gives 0.5 and a scale of 8.5, halfway between 10 and
        // 7. From 150 on the scale stays at 7.
        const float distance = std::abs(offset) / (scrollGrid->cellWidth * FOCUS_CELLS);
        item.model->SetLocalScale(
            engine::Vec3(engine::SmoothStep(FOCUSED_SCALE_FACTOR, DEFAULT_SCALE_FACTOR, distance)));
        item.model->SetActive(std::abs(offset) < reach);
        item.overlay->SetCurrentDistFromCenter(distance);
    }
}

void Carousel::HideBehindPopups() {
    const UIScreenController& screens = UIScreenController::Instance();
    const bool isShown = !screens.isShowingPopup() && !screens.IsInAppPurchaseOverlayVisible();
    // The anchor's own active flag serves as the memory of the last state, so OnRevealed fires
    // once per return. Switching the anchor elsewhere would upset this.
    if (isShown == scrollAnchor->activeSelf()) return;
    for (const auto& part : {scrollAnchor, overlayParent, overModel}) part->SetActive(isShown);
    if (isShown) OnRevealed();
}

}  // namespace dashmere
