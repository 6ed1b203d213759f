/*
 * Answers what special event runs for this player, and announces its start and end. Nearly all
 * questions pass through ActiveEventType, which checks the time window, then the kind named in the
 * settings, then whether the player still lacks the item on offer. The end stamp doubles as the
 * event's identity in the player's records of trials. StartEventTimer alone keeps state: an object
 * whose routines wait for the two stamps and then call the handlers in SpecialEvents. Those
 * routines hold the stamps read when they were set, so changed settings reach them only through
 * another call.
 */
#include "missions/events/DZEventsManager.h"

#include "engine/base/time/Time.h"
#include "engine/scene/Component.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using engine::Log;
using BoardType = Hoverboards::BoardType;
using CharacterType = Characters::CharacterType;

constexpr int SECONDS_PER_HOUR = 3600;

// Adds nothing of its own; it gives the timers' object a component on which routines can be
// started.
class TimerHost final : public engine::Component {};

std::int64_t Now() {
    return engine::DateTime::UtcNow().unixSeconds();
}

// The fallback of 0 works differently at the two ends: without an end stamp no event is active,
// while without a start stamp the event counts as already begun.
std::int64_t Timestamp(std::string_view key) {
    return engine::ParseInt64(DZEventsManager::GetStringFromOnlineSettingsWithKey(key)).value_or(0);
}

// An empty setting counts as missing, so a text cannot be blanked from the settings.
std::string SettingOr(std::string_view key, const std::string& fallback) {
    const std::string text = DZEventsManager::GetStringFromOnlineSettingsWithKey(key);
    return text.empty() ? fallback : text;
}

// An empty name gives nothing without a warning; only a name that fits no value of T is logged.
template <class T>
std::optional<T> OfferedItem() {
    const std::string name = DZEventsManager::UnlockedElementNameForCurrentEvent();
    const std::optional<T> item = DZEventsManager::Parse<T>(name);
    if (!item && !name.empty()) Log::Warning("Wrong Online setting: {}", name);
    return item;
}

// Only for the kinds that offer an item, which run only while the settings name one.
template <class T>
const std::string& NameIn(const auto& catalogue) {
    return Strings::Get(catalogue.at(OfferedItem<T>().value()).name);
}

// The jackpot has no second line because the popup writes only the first one for that kind. None
// yields two empty lines.
DZEventsManager::TwoLines UsualDescription(DZEventType type) {
    using enum StringID;
    switch (type) {
        case DZEventType::SpecialPowerBoard: {
            const std::string& board = NameIn<BoardType>(Hoverboards::boardData);
            return {Strings::Format(EVENTS_POPUP_DESCRIPTION_TITLE_POWER_BOARD, board),
                    Strings::Format(EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_POWER_BOARD, board)};
        }
        case DZEventType::SuperMysteryBox:
            return {Strings::Get(EVENTS_POPUP_DESCRIPTION_TITLE_SMB),
                    Strings::Get(EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_SMB)};
        case DZEventType::ExpiredLimitedCharacter: {
            const std::string& character = NameIn<CharacterType>(Characters::characterData);
            return {Strings::Format(EVENTS_POPUP_DESCRIPTION_TITLE_LIMITED_CHAR, character),
                    Strings::Get(EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_LIMITED_CHAR)};
        }
        case DZEventType::BiggerJackpot: return {Strings::Get(EVENTS_POPUP_DESCRIPTION_TITLE_JACKPOT), ""};
        case DZEventType::MysteryPowerup:
            return {Strings::Get(MYSTERY_POWERUP_POPUP_DESCRIPTION_TITLE),
                    Strings::Get(MYSTERY_POWERUP_POPUP_DESCRIPTION_SECOND_TITLE)};
        case DZEventType::None: break;
    }
    return {};
}

// They wait while the game's time is held (the pause, the shop). But the day goes on meanwhile, and whoever is told
// asks the clock at once: so it is the clock, read while the game goes on, that says when the moment has come.
engine::Routine Await(std::int64_t timestamp) {
    // The comparison is strict, as in IsAnyEventActive. When the end is announced, handlers that
    // ask ActiveEventType therefore already get None. A stamp that has passed needs no further
    // wait beyond the clock running.
    co_await engine::Until([timestamp] {
        return engine::Time::Scale() > 0 && DZEventsManager::GetUnixCurrentTimestamp() > static_cast<double>(timestamp);
    });
}

engine::Routine AnnounceStart(std::int64_t start) {
    co_await Await(start);
    // Recorded before the handlers run, so that a StartEventTimer called from one of them does not
    // announce the same start again. With a start of 1000 the wait may end at 1000.4; 1000 is
    // stored, and 1000 < 1000 fails there.
    PlayerInfo::Instance().SetLastTimeAnEventWasStarted(Now());
    SpecialEvents::Instance().OnEventStarted();
}

// Nothing is recorded for an end. That one is still due is known only from _endTimer running.
engine::Routine AnnounceEnd(std::int64_t end) {
    co_await Await(end);
    DZEventsManager::OnEndedEvent();
}

}  // namespace

DZEventType DZEventsManager::ActiveEventType() {
    if (!IsAnyEventActive()) return DZEventType::None;
    // Asked for directly, because a missing kind is no error here, while a name that cannot be
    // parsed is logged below.
    const std::optional<std::string> name = OnlineSettings::Instance().TryGetValue(ONLINE_SETTING_EVENT_TYPE);
    if (!name) return DZEventType::None;

    const std::optional<DZEventType> type = Parse<DZEventType>(*name);
    if (!type) Log::Warning("Wrong online setting: {}", *name);
    return type && ShouldEventBeAvailable(*type) ? *type : DZEventType::None;
}

bool DZEventsManager::IsAnyEventActive() {
    // Both ends are excluded: with a start of 1000 and an end of 2000, the event is off at 1000,
    // on at 1000.5 and off again at 2000. The clock is read once, so both comparisons see the same
    // moment.
    const double now = GetUnixCurrentTimestamp();
    return now < static_cast<double>(EndTimestampForCurrentEventType()) &&
           now > static_cast<double>(StartTimestampForCurrentEventType());
}

// For a board or character the settings must name a real one that the player does not own yet.
// This is what lets the code for those kinds take the item's value without testing it, and it
// means that getting the item ends the event for this player before its end stamp.
bool DZEventsManager::ShouldEventBeAvailable(DZEventType type) {
    switch (type) {
        case DZEventType::SpecialPowerBoard: {
            const auto board = OfferedItem<BoardType>();
            return board && !PlayerInfo::Instance().isHoverboardUnlocked(*board);
        }
        case DZEventType::ExpiredLimitedCharacter: {
            const auto character = OfferedItem<CharacterType>();
            return character && !PlayerInfo::Instance().IsCollectionComplete(*character);
        }
        case DZEventType::SuperMysteryBox:
        case DZEventType::BiggerJackpot:
        case DZEventType::MysteryPowerup: return true;
        case DZEventType::None: break;
    }
    return false;
}

std::int64_t DZEventsManager::StartTimestampForCurrentEventType() {
    return Timestamp(ONLINE_SETTING_EVENT_START);
}

std::int64_t DZEventsManager::EndTimestampForCurrentEventType() {
    return Timestamp(ONLINE_SETTING_EVENT_END);
}

double DZEventsManager::GetUnixCurrentTimestamp() {
    // Keeps the fraction of a second, unlike Now, which gives whole seconds.
    return (engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch()).totalSeconds();
}

std::int64_t DZEventsManager::TimeLeftInSeconds() {
    // Read before the event is checked. If the event is then found active, this earlier time is
    // surely before the end too, so the result is at least 1; read afterwards, the clock could
    // have reached the end and given 0 or less for a running event.
    const std::int64_t now = Now();
    return ActiveEventType() == DZEventType::None ? 0 : EndTimestampForCurrentEventType() - now;
}

int DZEventsManager::GetEventLengthInHours() {
    const std::int64_t start = StartTimestampForCurrentEventType();
    const std::int64_t end = EndTimestampForCurrentEventType();
    // The default stands in when either stamp is missing. Otherwise stamps of 1000 and 173800 are
    // 172800 seconds apart, which gives 48 hours.
    return start < 1 || end < 1 ? DEFAULT_EVENT_LENGTH
                                : engine::Saturate(static_cast<double>(end - start) / SECONDS_PER_HOUR);
}

std::string DZEventsManager::GetStringFromOnlineSettingsWithKey(std::string_view key) {
    return OnlineSettings::Instance().TryGetValue(key).value_or("");
}

std::string DZEventsManager::UnlockedElementNameForCurrentEvent() {
    return GetStringFromOnlineSettingsWithKey(ONLINE_SETTING_EVENT_VALUE);
}

// Stores the end stamp rather than the time of the trial. HasTheCurrentEventBeenTried looks for
// equality, so an event with another end counts as untried, and so does a running one whose end is
// moved.
void DZEventsManager::CurrentEventHasBeenTriedNow() {
    if (ActiveEventType() != DZEventType::None)
        PlayerInfo::Instance().SetLastTimeAnEventHasBeenTried(EndTimestampForCurrentEventType());
}

bool DZEventsManager::HasTheCurrentEventBeenTried() {
    return ActiveEventType() != DZEventType::None &&
           PlayerInfo::Instance().lastTimeAnEventHasBeenTried() == EndTimestampForCurrentEventType();
}

bool DZEventsManager::CurrentlySelectedItemMatchesEventItem() {
    return ActiveEventType() == DZEventType::SpecialPowerBoard &&
           OfferedItem<BoardType>() == PlayerInfo::Instance().currentHoverboard();
}

void DZEventsManager::RestoreBoardAfterEventIfNeeded() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.shouldRestoreAfterEvent()) return;
    // The trial goes on only while the very event it began in still runs. A new event has another
    // end stamp, so the board is given back even though time is left. Once the player owns the
    // board on offer, the time left is 0 and the code goes on to clear the flag.
    if (TimeLeftInSeconds() > 0 && player.lastEventID() == EndTimestampForCurrentEventType()) return;

    // A trial never unlocks its board, so one that is unlocked has been bought or won meanwhile.
    const BoardType current = player.currentHoverboard();
    if (Parse<BoardType>(player.lastEventItemID()) == current && !player.isHoverboardUnlocked(current)) {
        player.SetCurrentHoverboard(player.previousHoverboard());
        // The shown model is changed only if the screens exist; the player's record is put right
        // either way.
        if (UIScreenController::isInstanced())
            UIModelController::Instance().SelectCurrentlyShownBoard(player.previousHoverboard());
    }
    // Cleared even when the board was kept, so that a later call does not undo a choice the player
    // has made since.
    player.SetShouldRestoreAfterEvent(false);
}

DZEventsManager::TwoLines DZEventsManager::GetCurrentEventPopupTitle() {
    // Each line falls back by itself, so the settings may replace one and leave the other.
    return {SettingOr(ONLINE_SETTING_TITLE_FIRST, Strings::Get(StringID::EVENTS_POPUP_HOURS_DURATION)),
            SettingOr(ONLINE_SETTING_TITLE_SECOND, Strings::Get(StringID::EVENTS_POPUP_TITLE))};
}

DZEventsManager::TwoLines DZEventsManager::GetCurentEventPopupDescription() {
    // With no active event the usual lines are empty, but texts from the settings still come
    // through; the popup replaces them itself in that case.
    const TwoLines usual = UsualDescription(ActiveEventType());
    return {SettingOr(ONLINE_SETTING_DESCRIPTION_FIRST, usual.first),
            SettingOr(ONLINE_SETTING_DESCRIPTION_SECOND, usual.second)};
}

void DZEventsManager::StartEventTimer() {
    // An end that passed while the game was away is still awaited, and is announced now.
    const bool isEndAwaited = _endTimer.isRunning();
    if (_timers) {
        // Their routines end now, not at the frame's end, lest they too announce what the new ones will.
        _timers->SetActive(false);
        _timers->Destroy();
    }
    _timers = engine::Object::Create("EventTimers");
    // The wait can outlast the scene in which it began.
    _timers->KeepAcrossScenes();
    const auto host = _timers->AddComponent<TimerHost>();

    const std::int64_t start = StartTimestampForCurrentEventType();
    const std::int64_t end = EndTimestampForCurrentEventType();
    // A start already recorded at or after this stamp is not announced again.
    if (PlayerInfo::Instance().lastTimeAnEventWasStarted() < start) host->Start(AnnounceStart(start));
    // An end that has passed is announced only if the earlier timer was waiting for it, so one
    // that passed before any timer was set stays silent. If the setting has been withdrawn
    // meanwhile, the stamp is 0 and the awaited end is announced as soon as the game clock runs.
    if (end > Now() || isEndAwaited) _endTimer = host->Start(AnnounceEnd(end));
}

}  // namespace dashmere
