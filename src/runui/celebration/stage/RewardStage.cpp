/*
 * Shows one reward at a time as a 3D box and its prize, both children of a slot. The order is
 * Present, PressBox, OpenBox and then RaisePrize, which needs the prize that OpenBox has placed.
 * Update bobs the slot, so the models can move within it at the same time without the two motions
 * clashing. LightGlow and DimGlow work on a separate picture behind their own named fade. Clear
 * stops everything and leaves the stage ready for the next Present.
 */
#include "runui/celebration/stage/RewardStage.h"

#include <algorithm>
#include <cmath>

#include "common/TransformUtility.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/materials/Material.h"
#include "runui/celebration/CelebrationTweens.h"
#include "runui/celebration/stage/SuperMysteryBoxEffect.h"

namespace dashmere {

using namespace engine;

namespace {

const Vec3 FIRST_SLOT_POSITION{0, 15, -50};
// Where the next box comes from.
const Vec3 OTHER_SLOT_OFFSET{0, 0, 9370};

constexpr float BOX_IDLE_ANIM_SPEED = 2;
// The sine swings 10 units either way, once in about 3.1 seconds.
constexpr float BOX_IDLE_ANIM_AMOUNT = 10;
// In units per second, so from full height the slot settles within half a second.
constexpr float BOX_IDLE_ANIM_END_SPEED = 20;
constexpr float LATEST_BOB_START = 6;

constexpr float LID_OPEN_SHARE = 0.5f;
constexpr float REMOVE_CELEBRATION_POPUP_AFTER_OPEN = 0.7f;
constexpr float GROW_SECONDS = 2;
constexpr float JACKPOT_MOVE_SECONDS = 1;
constexpr float SPIN_SECONDS = 4;
// RotateObject takes half at once, so 750 degrees are left to be seen over the 4 seconds.
const Vec3 SPIN{0, 1500, 0};

constexpr float GLOW_IN_SECONDS = 1.5f;
constexpr float GLOW_OUT_SECONDS = 0.5f;
constexpr float GLOW_SPIN_SECONDS = 3;
const Vec3 GLOW_SPIN{0, 0, -270};
constexpr const char* GLOW_FADE = "GlowFade";

// Gives the clip's state, or nothing when the model has no such clip.
Ref<AnimationState> PlayClip(const Ref<Object>& model, std::string_view clip) {
    const auto animation = model ? model->GetComponentInChildren<Animation>() : nullptr;
    if (!animation) return nullptr;
    animation->Play(clip);
    return animation->State(clip);
}

bool Sparkles(CelebrationRewardOrigin origin) {
    // Compares by the order in the enum, so an origin inserted between these two would sparkle as
    // well.
    return origin >= CelebrationRewardOrigin::SuperMysteryBox &&
           origin <= CelebrationRewardOrigin::WeeklyChallengeHiddenPrize;
}

}  // namespace

ENGINE_COMPONENT(RewardStage);

void RewardStage::Describe(Fields<RewardStage>& fields) {
    fields.Required("models", &RewardStage::models);
    fields.Required("slot", &RewardStage::slot);
    fields.Required("GlowEffect", &RewardStage::GlowEffect);
    fields.Required("confetti", &RewardStage::confetti);
    fields.Required("superMysteryBoxEffect", &RewardStage::superMysteryBoxEffect);
    fields.Optional("outOfScreenPosition", &RewardStage::_outOfScreenPosition);
    fields.Optional("jackpotPosition", &RewardStage::_jackpotPosition);
    fields.Optional("boxScale", &RewardStage::_boxScale);
    fields.Optional("boxRotation", &RewardStage::_boxRotation);
    fields.Optional("rewardStartRotation", &RewardStage::_rewardStartRotation);
    fields.Optional("rewardStartScale", &RewardStage::_rewardStartScale);
    fields.Optional("rewardStartRotationJackpot", &RewardStage::_rewardStartRotationJackpot);
    fields.Optional("rewardStartScaleJackpot", &RewardStage::_rewardStartScaleJackpot);
    fields.Optional("rewardEndScale_coin", &RewardStage::_rewardEndScale_coin);
    fields.Optional("rewardEndScale_coin_jackpot", &RewardStage::_rewardEndScale_coin_jackpot);
    fields.Optional("rewardEndScale", &RewardStage::_rewardEndScale);
}

void RewardStage::Present(const CelebrationReward& reward, bool fliesIn) {
    // Has to come before StartEffect, because it stops the same effect.
    Clear();
    if (Sparkles(reward.origin)) superMysteryBoxEffect->StartEffect();
    const auto prefab = models.ChooseBoxPrefab(reward.origin);
    // Without a box the slot stays still and _box stays empty, which the later steps allow for.
    if (!prefab) return;

    _box = Place(*prefab, _boxRotation, _boxScale);
    stopBoxIdleAnim = false;
    // A random phase, so that boxes do not all start their bobbing at the same height.
    _bobTime = Random::Range(0.0f, LATEST_BOB_START);
    if (!fliesIn) return;
    // Set before MoveObject is made, which takes its start from the current position.
    _box->SetLocalPosition(OTHER_SLOT_OFFSET);
    Start(MoveObject(_box, MOVE_IN_NEXT_CELEBRATION_DURATION, Vec3(0)));
}

void RewardStage::Clear() {
    // Ends the motions started here before their models are destroyed.
    StopAllRoutines();
    for (const auto& model : {std::exchange(_box, nullptr), std::exchange(_prize, nullptr)}) {
        if (model) model->Destroy();
    }
    stopBoxIdleAnim = true;
    superMysteryBoxEffect->StopEffect();
    // A fade begins at the current colour, so the next glow rises from black again.
    GlowEffect->material()->SetColor("_MainColor", BLACK);
}

void RewardStage::SetVisible(bool isVisible) {
    if (_box) _box->SetActive(isVisible);
    superMysteryBoxEffect->SetVisible(isVisible);
}

void RewardStage::Update() {
    if (stopBoxIdleAnim) {
        const float step = BOX_IDLE_ANIM_END_SPEED * Time::Delta();
        // The clamp stops the slot exactly at rest, from above or below. With a step of 0.8, a
        // height of 1 goes to 0.2 and then to 0.
        _bobHeight -= std::clamp(_bobHeight, -step, step);
    } else {
        _bobTime += Time::Delta();
        _bobHeight = std::sin(BOX_IDLE_ANIM_SPEED * _bobTime) * BOX_IDLE_ANIM_AMOUNT;
    }
    slot->SetLocalPosition(FIRST_SLOT_POSITION + UP * _bobHeight);
}

void RewardStage::PressBox() {
    stopBoxIdleAnim = true;
    PlayClip(_box, "down");
}

// The reward is taken by value, since the coroutine still runs after the caller's own may be gone.
Routine RewardStage::OpenBox(CelebrationReward reward) {
    stopBoxIdleAnim = true;
    superMysteryBoxEffect->StopEffect();
    const bool isJackpot = RewardModels::isJackpot(reward);
    _prize = Place(*models.ChooseRewardPrefab(reward), isJackpot ? _rewardStartRotationJackpot : _rewardStartRotation,
                   isJackpot ? _rewardStartScaleJackpot : _rewardStartScale);
    // A chest would stick out of the box.
    _prize->SetActive(false);

    // Waits until the lid is half open. A box without the clip, or no box, skips the wait, and a
    // state that gets disabled ends it early.
    const Ref<AnimationState> lid = PlayClip(_box, "up");
    while (lid && lid->enabled && lid->normalizedTime() < LID_OPEN_SHARE) co_await NextFrame();
    _prize->SetActive(true);
}

void RewardStage::RaisePrize(const CelebrationReward& reward) {
    confetti->Play();
    if (_box) Start(MoveObject(_box, REMOVE_CELEBRATION_POPUP_AFTER_OPEN, _outOfScreenPosition));
    if (RewardModels::isJackpot(reward)) {
        Start(ScaleObject(_prize, GROW_SECONDS, _rewardEndScale_coin_jackpot));
        // The jackpot model moves aside only if it has an opening clip, and it does not spin.
        if (PlayClip(_prize, "open_superJackpot")) Start(MoveObject(_prize, JACKPOT_MOVE_SECONDS, _jackpotPosition));
    } else {
        // Compares the chosen model, not the reward type, so a reward that falls back to coins
        // also grows to the size meant for coins.
        const bool isCoins = models.ChooseRewardPrefab(reward) == models.rewardCoins;
        Start(ScaleObject(_prize, GROW_SECONDS, isCoins ? _rewardEndScale_coin : _rewardEndScale));
        Start(RotateObject(_prize, SPIN_SECONDS, SPIN));
    }
}

void RewardStage::LightGlow() {
    FadeGlow(GLOW_IN_SECONDS, WHITE);
    // Not part of the named fade, so dimming leaves the rotation running.
    Start(RotateObject(GlowEffect->object(), GLOW_SPIN_SECONDS, GLOW_SPIN));
}

void RewardStage::DimGlow() {
    FadeGlow(GLOW_OUT_SECONDS, BLACK);
}

void RewardStage::FadeGlow(float seconds, Color to) {
    // Two fades would write the same colour in turn. The new one continues from wherever the
    // stopped one left it.
    Stop(GLOW_FADE);
    Start(AnimateColor(GlowEffect->material(), seconds, to), GLOW_FADE);
}

Ref<Object> RewardStage::Place(const Object& prefab, Vec3 rotation, Vec3 scale) const {
    auto model = prefab.Instantiate(slot);
    model->SetLocalPose(Vec3(0), Euler(rotation), scale);
    // The children get the slot's layer too, in place of those set in the prefab.
    TransformUtility::SetLayerRecursively(*model, slot->layer());
    return model;
}

}  // namespace dashmere
