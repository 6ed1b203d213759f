/*
 * Keeps the daily word's labels in step with the profile by polling it. The word and the countdown
 * are checked in Update but written only when the value shown has changed, for which both remember
 * what they wrote last. The caption is chosen once per enabling.
 */
#include "missions/daily/DailyLabels.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/TextFormat.h"
#include "profile/PlayerInfo.h"

namespace dashmere {
namespace {

// Builds the label's inline colour code from channels between 0 and 1, without alpha: (1, 0.2, 0)
// gives [FF3300].
std::string ColorMark(engine::Color color) {
    const auto byte = [](float channel) { return engine::RoundToInt(channel * 255); };
    return fmt::format("[{:02X}{:02X}{:02X}]", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

ENGINE_COMPONENT(DailyChallengeColorChanger);
ENGINE_COMPONENT(UIDailyTimer);
ENGINE_COMPONENT(UIDailyTimerLabel);

void DailyChallengeColorChanger::Describe(engine::Fields<DailyChallengeColorChanger>& fields) {
    using Self = DailyChallengeColorChanger;
    fields.Required("MyColorActive", &Self::MyColorActive);
    fields.Required("MyColorInactive", &Self::MyColorInactive);
    fields.Required("shadowColorActive", &Self::shadowColorActive);
    fields.Required("shadowColorInactive", &Self::shadowColorInactive);
    fields.Required("shadowLabel", &Self::shadowLabel);
    fields.Required("placeholder", &Self::placeholder);
}

void DailyChallengeColorChanger::UpdateDailyWord() {
    const PlayerInfo& player = PlayerInfo::Instance();
    // The cached mask starts out empty, which equals no number, so the first call gets through
    // even when there is no word yet.
    if (_cachedDailyMask == player.dailyWordUnlockedMask().mask && _cachedDailyWord == player.dailyWord()) return;
    _cachedDailyWord = player.dailyWord();
    _cachedDailyMask = player.dailyWordUnlockedMask().mask;

    GetComponent<engine::Label>()->SetText(Colored(MyColorActive, MyColorInactive));
    shadowLabel->SetText(Colored(shadowColorActive, shadowColorInactive));
    placeholder->SetActive(_cachedDailyWord.empty());
}

std::string DailyChallengeColorChanger::Colored(engine::Color collected, engine::Color missing) const {
    const IntMask mask = *_cachedDailyMask;
    std::string text;
    int index = 0;
    // The mask goes by position, not by letter, so a letter that occurs twice is collected twice.
    // With entries 0 and 2 set, CAT shows C and T as collected and A as missing.
    for (const char letter : _cachedDailyWord) text += ColorMark(mask[index++] ? collected : missing) + letter + ' ';
    return text;
}

void UIDailyTimer::Describe(engine::Fields<UIDailyTimer>& fields) {
    fields.Required("timerLabel", &UIDailyTimer::_timerLabel);
    fields.Optional("prefix", &UIDailyTimer::prefix);
}

void UIDailyTimer::Update() {
    const engine::TimeSpan left = PlayerInfo::Instance().dailyWordTimeLeft();
    const int seconds = engine::Saturate(left.totalSeconds());
    // Stores the new second and compares the old one, so the text is built once a second and not
    // once a frame.
    if (std::exchange(_totalSeconds, seconds) == seconds) return;

    const engine::TimeSpan shown = std::max(left, engine::TimeSpan());
    _timerLabel->SetText(
        engine::FormatText("{0} {1:00}:{2:00}:{3:00}", prefix, shown.hours(), shown.minutes(), shown.seconds()));
    // The flag is raised on return from a pause. It is tested last, so it is used up only once the
    // time is out, and one return sends at most one message.
    if (shown == engine::TimeSpan() && std::exchange(doARefresh, false)) {
        engine::Log::Info("The daily word ran out in the background");
        object().SendUpwards("RefreshDailyChallenge");
    }
}

void UIDailyTimerLabel::OnEnable() {
    const auto label = GetComponent<engine::Label>();
    // Saved before the first overwrite. Read later, the label might already hold the text for a
    // completed word.
    if (!baseText) baseText = label->text();
    label->SetText(PlayerInfo::Instance().isDailyWordComplete() ? "Next Challenge in" : *baseText);
}

}  // namespace dashmere
