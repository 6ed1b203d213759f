/*
 * Installs the clips for riding a board and publishes their names in CharacterRendering's
 * animation table, where each list replaces what its slot held before. Initialize adds the
 * runner's half of each pair to one Animation and the board's half to the other, either of which
 * may be null. The names go into the table even then. Sounds are tied to the runner's clips once,
 * on the first Initialize, after the clips have been checked.
 */
#include "world/powerups/hoverboard/HoverboardRendering.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/runner/RunnerClips.h"
#include "presentation/sound/AudioClipInfo.h"
#include "presentation/sound/keyframes/RunnerAnimPlayer.h"

namespace dashmere {

ENGINE_COMPONENT(HoverboardRendering);

// Both clips are optional to the loader, but Initialize throws if the runner's is null. A pair
// without a board clip is accepted.
void HoverboardRendering::AnimationPair::Describe(engine::Fields<AnimationPair>& fields) {
    fields.Optional("characterAnimationClip", &AnimationPair::characterAnimationClip);
    fields.Optional("hoverboardAnimationClip", &AnimationPair::hoverboardAnimationClip);
}

void HoverboardRendering::Describe(engine::Fields<HoverboardRendering>& fields) {
    fields.Optional("defaultHoverboardAnimation", &HoverboardRendering::defaultHoverboardAnimation);
    fields.Required("runAnimations", &HoverboardRendering::runAnimations);
    fields.Required("landAnimations", &HoverboardRendering::landAnimations);
    fields.Required("jumpAnimations", &HoverboardRendering::jumpAnimations);
    fields.Required("hangtimeAnimations", &HoverboardRendering::hangtimeAnimations);
    fields.Required("rollAnimations", &HoverboardRendering::rollAnimations);
    fields.Required("dodgeLeftAnimations", &HoverboardRendering::dodgeLeftAnimations);
    fields.Required("dodgeRightAnimations", &HoverboardRendering::dodgeRightAnimations);
    fields.Required("grindAnimations", &HoverboardRendering::grindAnimations);
    fields.Required("grindLandAnimations", &HoverboardRendering::grindLandAnimations);
    fields.Required("getOnBoardAnimations", &HoverboardRendering::getOnBoardAnimations);
}

void HoverboardRendering::Initialize(const engine::Ref<engine::Animation>& characterAnimation,
                                     const engine::Ref<engine::Animation>& hoverboardAnimation,
                                     std::vector<Clip>& addedClips) {
    // A mismatch is only logged, and both lists are still installed as they are.
    if (jumpAnimations.size() != hangtimeAnimations.size()) {
        engine::Log::Error(
            "Lists of hoverboard jumps and hoverboard hangtime animations does not have the same length");
    }

    const auto install = [&](const Pairs& pairs) {
        std::vector<std::string> names;
        for (const auto& [runnerClip, boardClip] : pairs) {
            if (!runnerClip) throw std::invalid_argument("character must be not null.");
            // `addedClips` belongs to the caller and spans all the lists, so a clip that occurs in
            // several of them is added to the runner once. Its name still goes into each list.
            if (characterAnimation && std::ranges::find(addedClips, runnerClip) == addedClips.end()) {
                characterAnimation->AddClip(runnerClip);
                addedClips.push_back(runnerClip);
            }
            if (hoverboardAnimation && boardClip) hoverboardAnimation->AddClip(boardClip);
            names.push_back(runnerClip->name);
        }
        return names;
    };

    auto& table = CharacterRendering::Instance().animations;
    table.RUN = install(runAnimations);
    table.LAND = install(landAnimations);
    table.JUMP = install(jumpAnimations);
    table.HANGTIME = install(hangtimeAnimations);
    table.ROLL = install(rollAnimations);
    table.DODGE_LEFT = install(dodgeLeftAnimations);
    table.DODGE_RIGHT = install(dodgeRightAnimations);
    table.GRIND = install(grindAnimations);
    // The clips are added, but their names are dropped, as no table slot is filled from them.
    install(grindLandAnimations);
    table.GET_ON_BOARD = install(getOnBoardAnimations);

    if (hoverboardAnimation && defaultHoverboardAnimation) {
        hoverboardAnimation->AddClip(defaultHoverboardAnimation);
        table.DEFAULT_HOVERBOARD_ANIMATION = defaultHoverboardAnimation->name;
    }
    // A second call would give each clip its sounds twice. This stays after the installs, because
    // they reject the null runner clips that AddAnimationSounds would dereference.
    if (!std::exchange(hasInitializedAnimationSounds, true)) AddAnimationSounds();
}

void HoverboardRendering::AddAnimationSounds() {
    RunnerAnimPlayer& player = *CharacterRendering::Instance().object().GetComponentInChildren<RunnerAnimPlayer>();
    // Makes one key per pair, found by the runner's clip name. Two jump clips thus get four keys
    // in all, one at frame 1 and one at frame 2 for each.
    const auto add = [&player](const Pairs& pairs, int frame, const AudioClipInfo& sound) {
        for (const AnimationPair& pair : pairs) {
            KeyFrameAudio key;
            key.clip = pair.characterAnimationClip->name;
            key.KeyFrame = frame;
            key.Audio = sound;
            player.Add(key);
        }
    };
    add(jumpAnimations, 1, player.h_kick);
    add(jumpAnimations, 2, player.h_long);
    add(landAnimations, 0, player.h_kick);
    add(rollAnimations, 0, player.h_roll);
    add(rollAnimations, 4, player.h_miniKick);
}

}  // namespace dashmere
