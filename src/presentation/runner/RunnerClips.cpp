/*
 * Binds the clip sets to their names in content and draws variants at random for playing. Each
 * Describe ties string keys to list members, while the draws work on lists of clip names, held in
 * Animations. A single action gets one name, and a board's jump gets two that share an index.
 */
#include "presentation/runner/RunnerClips.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"

namespace dashmere::runner_clips {

using namespace engine;

// Every list here is required, and its key matches the member's name; a new member needs its own
// line here to be read from content.
void AnimationClipLists::Describe(Fields<AnimationClipLists>& fields) {
    fields.Required("topMenu", &AnimationClipLists::topMenu);
    fields.Required("run", &AnimationClipLists::run);
    fields.Required("jump", &AnimationClipLists::jump);
    fields.Required("hangtime", &AnimationClipLists::hangtime);
    fields.Required("doubleJump", &AnimationClipLists::doubleJump);
    fields.Required("doubleHangtime", &AnimationClipLists::doubleHangtime);
    fields.Required("landing", &AnimationClipLists::landing);
    fields.Required("dodgeLeft", &AnimationClipLists::dodgeLeft);
    fields.Required("dodgeRight", &AnimationClipLists::dodgeRight);
    fields.Required("roll", &AnimationClipLists::roll);
    fields.Required("hitMid", &AnimationClipLists::hitMid);
    fields.Required("hitUpper", &AnimationClipLists::hitUpper);
    fields.Required("hitLower", &AnimationClipLists::hitLower);
    fields.Required("hitMoving", &AnimationClipLists::hitMoving);
    fields.Required("stumble", &AnimationClipLists::stumble);
    fields.Required("stumbleMix", &AnimationClipLists::stumbleMix);
    fields.Required("stumbleLeftSide", &AnimationClipLists::stumbleLeftSide);
    fields.Required("stumbleRightSide", &AnimationClipLists::stumbleRightSide);
    fields.Required("stumbleLeftCorner", &AnimationClipLists::stumbleLeftCorner);
    fields.Required("stumbleRightCorner", &AnimationClipLists::stumbleRightCorner);
}

void JetpackClips::Describe(Fields<JetpackClips>& fields) {
    fields.Required("run", &JetpackClips::run);
    fields.Required("dodgeLeft", &JetpackClips::dodgeLeft);
    fields.Required("dodgeRight", &JetpackClips::dodgeRight);
    fields.Required("doubleHeadstart", &JetpackClips::doubleHeadstart);
}

void SuperSneaksClips::Describe(Fields<SuperSneaksClips>& fields) {
    fields.Required("run", &SuperSneaksClips::run);
}

void PogostickClips::Describe(Fields<PogostickClips>& fields) {
    fields.Required("run", &PogostickClips::run);
    fields.Required("hangtime", &PogostickClips::hangtime);
    fields.Required("dodgeLeft", &PogostickClips::dodgeLeft);
    fields.Required("dodgeRight", &PogostickClips::dodgeRight);
}

// An empty list gives an empty name, which a caller can test for, as OnHangtime does.
std::string Animations::GetRandomAnimationName(const Names& variants) {
    return variants.empty() ? "" : Random::Pick(variants);
}

std::pair<std::string, std::string> Animations::GetRandomHoverJumps(const Names& jumps, const Names& hangtimes) {
    // Lists of unequal length are reported but still used.
    if (jumps.size() != hangtimes.size()) {
        Log::Warning("hoverboardJump.Length ({}) != ({}) hoverboardHangtime.Length", jumps.size(), hangtimes.size());
    }
    // The shorter list sets the bound, so that the index fits both: with 3 jumps and 2 hang times
    // it is 2, and the third jump is left out.
    const int index = Random::Range(0, static_cast<int>(std::min(jumps.size(), hangtimes.size())));
    // One index for both keeps a jump with its own hang time. Neither list may be empty, for at()
    // throws on an index out of range.
    return {jumps.at(index), hangtimes.at(index)};
}

}  // namespace dashmere::runner_clips
