/*
 * Builds boards for display and swaps the board under a menu runner. GetHoverboardModelPreview
 * wraps a fresh board in a holder, so that the caller can move or turn the holder without
 * disturbing the board's own display rotation and height. SelectHoverboard instead destroys the
 * runner's current board, puts the new one in its place and plays the clips that go with it.
 */
#include "ui/models/HoverboardModelPreviewFactory.h"

#include "common/Layers.h"
#include "common/TransformUtility.h"
#include "engine/scene/Scene.h"
#include "presentation/runner/CharacterModel.h"

namespace dashmere {

using namespace engine;

namespace {

using Setup = HoverboardModelPreviewFactory::HoverboardModelSetup;

constexpr std::string_view BOARD_WITH_SNEAKERS = "BoardModel01";
constexpr Vec3 UNKNOWN_BOARD_ANGLES{194, 110.5f, 180};
constexpr float SHOW_OFF_FADE = 0.15f;
constexpr float RIDE_FADE = 0.5f;

// Name and parent are read before the old board is destroyed, and the new one takes both over.
// `board` is the caller's own reference and points to the new object afterwards.
void Replace(Ref<Object>& board, const Object& prefab) {
    const std::string name = board->name();
    const Ref<Object> parent = board->parent();
    board->Destroy();

    board = prefab.Instantiate(parent);
    board->SetLocalPose(Vec3(0), NO_ROTATION, Vec3(1));
    board->SetName(name);
    TransformUtility::SetLayerRecursively(*board, Layers::Instance()._3DGUI);
}

void ShowOff(Animation& animation, const Setup& setup) {
    // A clip whose state exists is not added again, so choosing the same board twice reuses its
    // states.
    for (const auto& clip : {setup.clipHangtime, setup.clipRun}) {
        if (!animation.State(clip->name)) animation.AddClip(clip);
    }
    // Played once, this clip comes to an end, which lets the queued run clip start.
    animation.State(setup.clipHangtime->name)->wrapMode = WrapMode::once;
    animation.CrossFade(setup.clipHangtime->name, SHOW_OFF_FADE);
    animation.CrossFadeQueued(setup.clipRun->name, RIDE_FADE);
}

}  // namespace

ENGINE_COMPONENT(HoverboardModelPreviewFactory);

void HoverboardModelPreviewFactory::HoverboardModelSetup::Describe(Fields<HoverboardModelSetup>& fields) {
    fields.Required("name", &Setup::name);
    fields.Optional("eulerAngles", &Setup::eulerAngles);
    fields.Optional("menuYPosition", &Setup::menuYPosition);
    fields.Required("clipHangtime", &Setup::clipHangtime);
    fields.Required("clipRun", &Setup::clipRun);
    fields.Required("hoverboardPrefab", &Setup::hoverboardPrefab);
}

void HoverboardModelPreviewFactory::Describe(Fields<HoverboardModelPreviewFactory>& fields) {
    fields.Required("hoverboards", &HoverboardModelPreviewFactory::hoverboards);
}

HoverboardModelPreviewFactory& HoverboardModelPreviewFactory::Instance() {
    return *SceneInstance<HoverboardModelPreviewFactory>();
}

Ref<Object> HoverboardModelPreviewFactory::GetHoverboardModelPreview(std::string_view name) const {
    const Setup* setup = name2character.FindOrReport(name);
    if (!setup) return nullptr;

    Ref<Object> holder = Object::Create("Hoverboard: " + setup->name);
    const Ref<Object> board = setup->hoverboardPrefab->Instantiate(holder);
    board->SetLocalRotation(GetHoverboardDefaultRotation(name));
    // Added to the prefab's own height: a board at 2 with an offset of 3 ends at 5.
    board->SetLocalY(board->localPosition().y + setup->menuYPosition);
    return holder;
}

Quat HoverboardModelPreviewFactory::GetHoverboardDefaultRotation(std::string_view name) const {
    // Find does not log, so an unknown name quietly gets the fixed angles. Setup angles of zero
    // come out as a plain half turn about y.
    const Setup* setup = name2character.Find(name);
    return setup ? Euler(setup->eulerAngles) * Euler({0, 180, 0}) : Euler(UNKNOWN_BOARD_ANGLES);
}

void HoverboardModelPreviewFactory::SelectHoverboard(std::string_view name, Ref<Object>& board,
                                                     Animation& animation) const {
    const Setup* setup = name2character.FindOrReport(name);
    if (!setup) return;

    // The object that `animation` sits on must be a direct child of the runner's. The sneaker mesh
    // is switched both ways, so going from BOARD_WITH_SNEAKERS to another board hides it again.
    const Ref<CharacterModel> runner = animation.object().parent()->GetComponent<CharacterModel>();
    runner->meshSuperSneaker->SetEnabled(name == BOARD_WITH_SNEAKERS);
    Replace(board, *setup->hoverboardPrefab);
    ShowOff(animation, *setup);
}

}  // namespace dashmere
