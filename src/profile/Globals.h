#pragma once

#include <string>
#include <string_view>

namespace engine {
class Animation;
struct AnimationEvent;
}  // namespace engine

namespace dashmere {

// Constants and small helpers that several parts of the game share.
class Globals {
public:
    enum class LogInState { Offline = 0, Facebook = 1, GameCenter = 2, Both = Facebook | GameCenter };

    static constexpr int MAX_MULTIPLIER = 30;
    static constexpr int MAX_RANK = 1;
    static constexpr int INITIAL_AMOUNT_OF_KEYS = 5;
    static constexpr int BONUS_FACEBOOK = 5000;
    static constexpr int BONUS_GAMECENTER = 250;
    static constexpr int GIFT_BREADCRUMBS_TO_SHOW = 30;

    // In seconds.
    static constexpr int MIN_FRIEND_SCORE_REQUEST_INTERVAL = 15;
    static constexpr int DAILY_QUEST_MIN_REQUEST_INTERVAL = 120;

    static constexpr int PLAYERINFO_REDUNDANT_FILES = 1;
    static constexpr int PLAYERINFO_BACKUP_SLOTS = 5;
    static constexpr int PLAYERINFO_ALTERNATE_REDUNDANT_FILES = 0;
    static constexpr int PLAYERINFO_ALTERNATE_BACKUP_SLOTS = 0;

    static constexpr const char* LAST_SEEN_BUNDLE_VERSION_KEY = "lastSeenBundleVersionKey";

    static constexpr int LAYER_2DOVERLAY_CLIP = 26;
    static constexpr int LAYER_2DOVERLAY = 28;
    static constexpr int LAYER_3DCLIP = 29;
    static constexpr int LAYER_2DGUI = 30;
    static constexpr int LAYER_3DGUI = 31;

    static constexpr float DRAG_THRESHOLD = 0.1f;
    static constexpr float BUTTON_TWEEN_DURATION = 0.05f;

    static LogInState GetLoginState();

    // The store page on which the game is rated; empty on a platform without a store.
    static std::string RATING_URL();

    // Adds the event to the animation's clip of that name, unless the same has been added through this animation.
    static bool TryAddAnimationEvent(engine::Animation& animation, std::string_view clipName,
                                     const engine::AnimationEvent& event);
};

}  // namespace dashmere
