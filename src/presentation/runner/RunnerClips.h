/*
 * Holds the clips that content supplies, grouped by what the runner has on, and the names from
 * which playback picks. The clip structs are filled through their Describe methods, and Animations
 * stands apart with plain strings, so its lists can point at other clips without touching the
 * sets. Its getters draw afresh at each call, so code that needs the same variant twice must keep
 * the result.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/content/Fields.h"

// The runner's clips: the sets that content lists, and the table of those now in use.
namespace dashmere::runner_clips {

// The variants of one action; there is at least one.
using Clips = std::vector<std::shared_ptr<engine::AnimationClip>>;

// The widest set; the other three list only some of its actions, except for doubleHeadstart, which
// JetpackClips alone has.
struct AnimationClipLists {
    static void Describe(engine::Fields<AnimationClipLists>& fields);

    Clips topMenu, run, jump, hangtime, doubleJump, doubleHangtime, landing, dodgeLeft, dodgeRight, roll;
    Clips hitMid, hitUpper, hitLower, hitMoving;
    Clips stumble, stumbleMix, stumbleLeftSide, stumbleRightSide, stumbleLeftCorner, stumbleRightCorner;
};

struct JetpackClips {
    static void Describe(engine::Fields<JetpackClips>& fields);

    Clips run, dodgeLeft, dodgeRight, doubleHeadstart;
};

// Only the run has clips of its own here.
struct SuperSneaksClips {
    static void Describe(engine::Fields<SuperSneaksClips>& fields);

    Clips run;
};

struct PogostickClips {
    static void Describe(engine::Fields<PogostickClips>& fields);

    Clips run, hangtime, dodgeLeft, dodgeRight;
};

// For each action, the names of its variants as the runner is equipped now.
struct Animations {
    using Names = std::vector<std::string>;

    static std::string GetRandomAnimationName(const Names& variants);

    std::string TopMenu() const { return GetRandomAnimationName(TOP_MENU); }
    std::string Run() const { return GetRandomAnimationName(RUN); }
    std::string Land() const { return GetRandomAnimationName(LAND); }
    std::string Jump() const { return GetRandomAnimationName(JUMP); }
    std::string Hangtime() const { return GetRandomAnimationName(HANGTIME); }
    std::string DoubleJump() const { return GetRandomAnimationName(DOUBLEJUMP); }
    std::string DoubleHangtime() const { return GetRandomAnimationName(DOUBLEHANGTIME); }
    std::string DoubleHeadstart() const { return GetRandomAnimationName(DOUBLE_HEADSTART); }
    std::string Roll() const { return GetRandomAnimationName(ROLL); }
    std::string DodgeLeft() const { return GetRandomAnimationName(DODGE_LEFT); }
    std::string DodgeRight() const { return GetRandomAnimationName(DODGE_RIGHT); }
    std::string Grind() const { return GetRandomAnimationName(GRIND); }
    std::string GetOnBoard() const { return GetRandomAnimationName(GET_ON_BOARD); }
    std::string HitMid() const { return GetRandomAnimationName(HIT_MID); }
    std::string HitUpper() const { return GetRandomAnimationName(HIT_UPPER); }
    std::string HitLower() const { return GetRandomAnimationName(HIT_LOWER); }
    std::string HitMoving() const { return GetRandomAnimationName(HIT_MOVING); }
    std::string Stumble() const { return GetRandomAnimationName(STUMBLE); }
    std::string StumbleMix() const { return GetRandomAnimationName(STUMBLE_MIX); }
    std::string StumbleLeftSide() const { return GetRandomAnimationName(STUMBLE_LEFT_SIDE); }
    std::string StumbleRightSide() const { return GetRandomAnimationName(STUMBLE_RIGHT_SIDE); }
    std::string StumbleLeftCorner() const { return GetRandomAnimationName(STUMBLE_LEFT_CORNER); }
    std::string StumbleRightCorner() const { return GetRandomAnimationName(STUMBLE_RIGHT_CORNER); }

    // A board's jump, and the hang time that belongs to it.
    std::pair<std::string, std::string> HoverboardJump() const { return GetRandomHoverJumps(JUMP, HANGTIME); }
    // Pairs the lists by position, so each entry of hangtimes must belong to the entry of jumps at
    // the same index.
    static std::pair<std::string, std::string> GetRandomHoverJumps(const Names& jumps, const Names& hangtimes);

    // The lists start with one name each, so until a list is replaced its getter gives the same
    // name at every call.
    Names TOP_MENU{"topMenu"};
    Names RUN{"run"};
    Names LAND{"land"};
    Names JUMP{"jump"};
    Names HANGTIME{"hangtime"};
    // A double jump starts out with the same names as the plain jump and its hang time.
    Names DOUBLEJUMP{"jump"};
    Names DOUBLEHANGTIME{"hangtime"};
    Names ROLL{"roll"};
    Names DODGE_LEFT{"dodgeLeft"};
    Names DODGE_RIGHT{"dodgeRight"};
    // Starts out on the right dodge's clip; JetpackClips has a list for this action.
    Names DOUBLE_HEADSTART{"dodgeRight"};
    // OnLanding adds _land to a name from this list, so grind needs a clip called grind_land
    // beside it.
    Names GRIND{"grind"};
    // AnimationClipLists has no list for this or for GRIND.
    Names GET_ON_BOARD{"getOnBoard"};
    Names HIT_MID{"hitMid"};
    Names HIT_UPPER{"hitUpper"};
    Names HIT_LOWER{"hitLower"};
    Names HIT_MOVING{"hitMoving"};
    // The clip called stumble belongs to STUMBLE_MIX, and this list names stumble_low, so the two
    // must not be matched up by name.
    Names STUMBLE{"stumble_low"};
    Names STUMBLE_MIX{"stumble"};
    Names STUMBLE_LEFT_SIDE{"stumbleLeftSide"};
    Names STUMBLE_RIGHT_SIDE{"stumbleRightSide"};
    Names STUMBLE_LEFT_CORNER{"stumbleLeftCorner"};
    Names STUMBLE_RIGHT_CORNER{"stumbleRightCorner"};

    // What a board plays along with a clip that it has no version of.
    std::string DEFAULT_HOVERBOARD_ANIMATION;
};

}  // namespace dashmere::runner_clips
