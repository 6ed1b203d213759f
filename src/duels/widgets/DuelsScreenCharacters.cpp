/*
 * Builds character models for two sides, keeps what belongs to each in a Runner, and drives their
 * clips with one coroutine. CreateCharacters has to come before the play methods, which position
 * the left model without checking for it; the right one may be absent. Each play method sets the
 * offset and hands a new routine to Play, and Update steps it from then on. The icon runner is
 * separate: it has its own animation component and no routine.
 */
#include "duels/widgets/DuelsScreenCharacters.h"

#include "common/TransformUtility.h"
#include "duels/service/UserExtras.h"
#include "engine/animation/Animation.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "ui/models/CharacterModelPreview.h"
#include "ui/models/CharacterModelPreviewFactory.h"

namespace dashmere {
namespace {

using namespace engine;
using Clip = DuelsScreenCharacters::Clip;

constexpr float FADE_SECONDS = 0.1f;

Ref<Object> BuildModel(Duellist duellist, Object& parent) {
    auto model =
        CharacterModelPreviewFactory::Instance().GetCharacterModelPreview(NameOf(duellist.character), duellist.outfit);
    model->SetParent(parent, Keep::LocalPose);
    return model;
}

// Zero weight and disabled together take the head clip out of the mix and stop its time. The
// animation must already have a state of that name.
void ReleaseHead(Animation& animation) {
    const Ref<AnimationState> head = animation.State(CharacterModelPreviewFactory::HEAD_CLIP);
    head->weight = 0;
    head->enabled = false;
}

// Decides who gets the one-hand clips in Candidates, so a new runner who carries something has to
// be added here.
bool HasOneFreeHand(Characters::CharacterType character) {
    return character == Characters::CharacterType::runner02 || character == Characters::CharacterType::runner05;
}

// The player is empty for a runner who is not there.
void CrossFade(const Ref<Animation>& animation, const Clip& clip) {
    if (!animation || !clip) return;
    animation->AddClip(clip);
    animation->CrossFade(clip->name, FADE_SECONDS);
}

// An empty list gives no clip. For the left runner that ends Breathe; for the right one it leaves
// the current clip alone.
Clip DrawBreath(const std::vector<Clip>& breaths) {
    if (breaths.empty()) return nullptr;
    return breaths[static_cast<std::size_t>(Random::Range(0, static_cast<int>(breaths.size()) - 1))];
}

// A routine that is stepped by hand has to count its own waits.
Routine CountDown(float seconds) {
    // The wait comes before the test, so even zero or negative seconds cost one frame. Without
    // that, a very short clip would let the endless loops of ActOut and Breathe spin without ever
    // yielding.
    do {
        co_await NextFrame();
        seconds -= Time::Delta();
    } while (seconds > 0);
}

}  // namespace

Duellist Duellist::Player() {
    return {PlayerInfo::Instance().currentCharacter(), PlayerInfo::Instance().currentThemeIndex()};
}

Duellist Duellist::Opponent(const UserExtras& extras) {
    const auto character = EnumByNumber<Characters::CharacterType>(extras.character);
    if (!character) return {};
    const auto* outfits = CharacterThemes::TryGetCustomThemesForChar(*character);
    // Outfit numbers count from 1, with 0 for the plain look. With three custom outfits, 1 to 3
    // are kept, while -1, 0 and 4 all give 0.
    const bool hasOutfit = outfits && extras.characterTheme > 0 && extras.characterTheme <= std::ssize(*outfits);
    return {*character, hasOutfit ? extras.characterTheme : 0};
}

ENGINE_COMPONENT(DuelsScreenCharacters);

void DuelsScreenCharacters::AnimationSet::Describe(Fields<AnimationSet>& fields) {
    fields.Required("left", &AnimationSet::left);
    fields.Optional("left1Hand", &AnimationSet::left1Hand);
    fields.Required("right", &AnimationSet::right);
    fields.Optional("right1Hand", &AnimationSet::right1Hand);
}

void DuelsScreenCharacters::BreathAnimation::Describe(Fields<BreathAnimation>& fields) {
    fields.Required("characterName", &BreathAnimation::characterName);
    fields.Required("breaths", &BreathAnimation::breaths);
}

void DuelsScreenCharacters::Describe(Fields<DuelsScreenCharacters>& fields) {
    using Self = DuelsScreenCharacters;
    fields.Required("runCompleteAnimationsL", &Self::runCompleteAnimationsL);
    fields.Required("runCompleteAnimationsR", &Self::runCompleteAnimationsR);
    fields.Required("winAnimationsL", &Self::winAnimationsL);
    fields.Required("winAnimationsR", &Self::winAnimationsR);
    fields.Required("drawAnimations", &Self::drawAnimations);
    fields.Optional("breathAnimations", &Self::breathAnimations);
    fields.Required("defaultBreath", &Self::defaultBreath);
    fields.Required("rollAnimation", &Self::_rollAnimation);
    fields.Required("jumpAnimation", &Self::_jumpAnimation);
    fields.Optional("primaryOffset", &Self::_primaryOffset);
    fields.Optional("secondaryOffset", &Self::_secondaryOffset);
    fields.Optional("rotation", &Self::_rotation);
    fields.Optional("scale", &Self::_scale);
    fields.Optional("leftFocusPointOffset", &Self::_leftFocusPointOffset);
    fields.Optional("rightFocusPointOffset", &Self::_rightFocusPointOffset);
    fields.Required("flatShadedMaterial", &Self::_flatShadedMaterial);
}

void DuelsScreenCharacters::CreateCharacters(Duellist left, std::optional<Duellist> right) {
    CreateCharacter(Side::Left, left);
    if (right) CreateCharacter(Side::Right, *right);
    // Comes last because it moves the models that have just been created.
    SetOffset(_primaryOffset);
}

void DuelsScreenCharacters::CreateCharacter(Side side, Duellist duellist) {
    const bool isLeft = side == Side::Left;
    const Ref<Object> model = BuildModel(duellist, object());
    TransformUtility::SetLayerRecursively(*model, Globals::LAYER_3DGUI);
    // The two are turned by the same angle in opposite directions: with a rotation of 30, the left
    // gets -30 and the right 30.
    model->SetLocalRotation(Euler(0, isLeft ? -_rotation : _rotation, 0));
    model->SetLocalScale(_scale);

    Runner& runner = RunnerOn(side);
    runner.character = duellist.character;
    runner.preview = model->GetComponent<CharacterModelPreview>();
    runner.animation = model->GetComponentInChildren<Animation>();
    runner.breaths = BreathsOf(duellist.character);
    runner.preview->AnimateEyes(NameOf(duellist.character), object(),
                                isLeft ? _leftFocusPointOffset : _rightFocusPointOffset);
}

// An entry replaces the default breath instead of adding to it, and the last of several entries
// for one runner wins. An entry with an empty list therefore means no breathing.
std::vector<Clip> DuelsScreenCharacters::BreathsOf(Characters::CharacterType character) const {
    std::vector<Clip> breaths{defaultBreath};
    for (const BreathAnimation& entry : breathAnimations) {
        if (entry.characterName == character) breaths = entry.breaths;
    }
    return breaths;
}

// Only x is mirrored. An offset of (2, 1, 0) puts the left runner there and the right one at (-2,
// 0, 0).
void DuelsScreenCharacters::SetOffset(Vec3 offset) {
    _left.preview->object().SetLocalPosition(offset);
    if (hasRightCharacter()) _right.preview->object().SetLocalPosition({-offset.x, 0, 0});
}

void DuelsScreenCharacters::ResetHeadAnimation() {
    for (const Runner* runner : {&_left, &_right}) {
        if (runner->animation) ReleaseHead(*runner->animation);
    }
}

void DuelsScreenCharacters::SetSpeed(Side side, float speed) {
    for (const Ref<AnimationState>& state : RunnerOn(side).animation->states()) state->speed = speed;
}

void DuelsScreenCharacters::FlatShadeCharacter(Side side, Color color) {
    // A copy, so that the colour does not spread to the shared material or to the other runner's
    // silhouette.
    const std::shared_ptr<Material> flat = _flatShadedMaterial->Copy();
    flat->SetColor("_CustomColors", color);
    Runner& runner = RunnerOn(side);
    // Read before the loop, since the first saved entry would make the list look full and the
    // remaining renderers would not be saved. When a silhouette is merely recoloured, this keeps
    // the flat material from being saved as the original.
    const bool isFlatAlready = !runner.replacedMaterials.empty();
    runner.preview->ToggleEyesVisibility(false);
    for (const auto& renderer : runner.preview->Renderes()) {
        if (!isFlatAlready) runner.replacedMaterials.push_back(renderer->sharedMaterials());
        renderer->SetSharedMaterial(flat);
    }
}

void DuelsScreenCharacters::ResetShaders() {
    for (Runner* runner : {&_left, &_right}) {
        // Emptying the list marks the runner as no longer flat. Saved materials are matched to
        // renderers by position, so Renderes has to give the same order as when they were saved.
        const auto materials = std::exchange(runner->replacedMaterials, {});
        if (materials.empty()) continue;
        runner->preview->ToggleEyesVisibility(true);
        for (std::size_t i = 0; i < materials.size(); ++i)
            runner->preview->Renderes()[i]->SetSharedMaterials(materials[i]);
    }
}

Ref<Object> DuelsScreenCharacters::CreateIconCharacter() {
    Ref<Object> model = BuildModel({}, object());
    _iconAnimationComponent = model->GetComponentInChildren<Animation>();
    ReleaseHead(*_iconAnimationComponent);
    return model;
}

void DuelsScreenCharacters::PlayOnIcon(const Clip& clip) {
    CrossFade(_iconAnimationComponent, clip);
    // The state exists by now because CrossFade has added the clip. It loops because nothing plays
    // the clip again.
    _iconAnimationComponent->State(clip->name)->wrapMode = WrapMode::loop;
}

void DuelsScreenCharacters::PlayBreathAnimation(bool usePrimaryOffset) {
    SetOffset(usePrimaryOffset ? _primaryOffset : _secondaryOffset);
    Play(Breathe());
}

void DuelsScreenCharacters::PlayWin(Side winner) {
    PlaySets(winner == Side::Left ? winAnimationsL : winAnimationsR);
}

void DuelsScreenCharacters::PlayRunCompleted(Side runner) {
    PlaySets(runner == Side::Left ? runCompleteAnimationsL : runCompleteAnimationsR);
}

void DuelsScreenCharacters::PlaySets(const Sets& sets) {
    SetOffset(_primaryOffset);
    Play(ActOut(sets));
}

void DuelsScreenCharacters::Play(Routine routine) {
    animationRoutine = std::move(routine);
    // The first step is taken at once, so the new clip starts now and not at the next Update.
    animationRoutine.Step();
}

// The sets are taken by value because a coroutine keeps its parameters across waits, and a
// reference would tie it to the caller's list.
Routine DuelsScreenCharacters::ActOut(Sets sets) {
    Clip left;
    Clip right;
    while (!sets.empty()) {
        const std::vector<Clip> lefts = Candidates(Side::Left, sets, left);
        const std::vector<Clip> rights = Candidates(Side::Right, sets, right);
        // One index serves both sides, so that the clips come from the same set as long as the two
        // lists line up. A side whose list is too short keeps its previous clip, and the left
        // clip's length sets the pace for both.
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(lefts.size())));
        if (index < lefts.size()) left = lefts[index];
        if (index < rights.size()) right = rights[index];
        CrossFade(_left.animation, left);
        CrossFade(_right.animation, right);
        co_await CountDown(left->length);
    }
}

std::vector<Clip> DuelsScreenCharacters::Candidates(Side side, const Sets& sets, const Clip& lastChosen) {
    std::vector<Clip> candidates;
    for (const AnimationSet& set : sets) {
        const Clip& bothHands = side == Side::Left ? set.left : set.right;
        const Clip& oneHand = side == Side::Left ? set.left1Hand : set.right1Hand;
        if (bothHands == lastChosen && oneHand == lastChosen) continue;
        // A set without a one-hand clip falls back to the ordinary one, which is why those fields
        // are optional.
        candidates.push_back(oneHand && HasOneFreeHand(RunnerOn(side).character) ? oneHand : bothHands);
    }
    return candidates;
}

Routine DuelsScreenCharacters::Breathe() {
    while (const Clip breath = DrawBreath(_left.breaths)) {
        CrossFade(_left.animation, breath);
        CrossFade(_right.animation, DrawBreath(_right.breaths));
        // The next breath starts while this one is ending, so the fade has something to blend
        // from: a 2-second breath waits 1.9 seconds. The right runner follows the left one's
        // timing with a breath of its own.
        co_await CountDown(breath->length - FADE_SECONDS);
    }
}

}  // namespace dashmere
