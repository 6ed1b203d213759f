#pragma once

#include <optional>
#include <string>

#include "engine/widgets/Label.h"

namespace dashmere {

// Writes the day's word on its label, with the collected letters in another colour.
class DailyChallengeColorChanger final : public engine::Component {
public:
    static void Describe(engine::Fields<DailyChallengeColorChanger>& fields);

    void UpdateDailyWord();

private:
    void OnEnable() override { UpdateDailyWord(); }
    void Update() override { UpdateDailyWord(); }

    std::string Colored(engine::Color collected, engine::Color missing) const;

    engine::Color MyColorActive;
    engine::Color MyColorInactive;
    engine::Color shadowColorActive;
    engine::Color shadowColorInactive;
    engine::Ref<engine::Label> shadowLabel;

    // Shown until the first word has arrived.
    engine::Ref<engine::Object> placeholder;

    std::string _cachedDailyWord;
    std::optional<int> _cachedDailyMask;
};

// Counts down to the next word. If the word runs out while the game is in the background, the objects above it are
// sent "RefreshDailyChallenge".
class UIDailyTimer final : public engine::Component {
public:
    static void Describe(engine::Fields<UIDailyTimer>& fields);

private:
    void Update() override;
    void OnApplicationPause(bool paused) override { doARefresh |= !paused; }

    engine::Ref<engine::Label> _timerLabel;
    std::string prefix;
    bool doARefresh = false;
    std::optional<int> _totalSeconds;
};

// The countdown's caption, which changes once the word is complete.
class UIDailyTimerLabel final : public engine::Component {
    void OnEnable() override;

    std::optional<std::string> baseText;
};

}  // namespace dashmere
