#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Routine.h"
#include "engine/base/TypeName.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "profile/ports/SpecialEvents.h"

namespace engine {
class Object;
}

namespace dashmere {

// The special event that the online settings describe. Nothing of it is stored: every answer is worked out from the
// settings and the clock. An event is known by the time stamp of its end.
class DZEventsManager : public engine::Tracked {
public:
    static constexpr const char* ONLINE_SETTING_EVENT_START = "event_start";
    static constexpr const char* ONLINE_SETTING_EVENT_END = "event_end";
    static constexpr const char* ONLINE_SETTING_EVENT_TYPE = "event_type";
    static constexpr const char* ONLINE_SETTING_EVENT_VALUE = "event_value";
    static constexpr const char* ONLINE_SETTING_TITLE_FIRST = "event_popup_title_first";
    static constexpr const char* ONLINE_SETTING_TITLE_SECOND = "event_popup_title_second";
    static constexpr const char* ONLINE_SETTING_DESCRIPTION_FIRST = "event_popup_description_first";
    static constexpr const char* ONLINE_SETTING_DESCRIPTION_SECOND = "event_popup_description_second";
    static constexpr const char* ONLINE_SETTING_EVENT_RIBBON_TEXT = "event_ribbon_text";
    static constexpr const char* ONLINE_SETTING_EVENT_MEGA_JACKPOT_MB_VALUE = "event_jackpot_mysterybox_value";
    static constexpr const char* ONLINE_SETTING_EVENT_MEGA_JACKPOT_SMB_VALUE = "event_jackpot_supermysterybox_value";

    // In hours.
    static constexpr int DEFAULT_EVENT_LENGTH = 24;

    struct TwoLines {
        std::string first;
        std::string second;
    };

    static DZEventsManager& Instance() { return engine::Service<DZEventsManager>(); }

    // The event that runs for this player: `None` also when they own what it offers.
    static DZEventType ActiveEventType();

    // Whether the time is between the start and the end, whatever the kind.
    static bool IsAnyEventActive();
    static bool ShouldEventBeAvailable(DZEventType type);

    // In seconds since 1970, and 0 for a setting that is missing or no number.
    static std::int64_t StartTimestampForCurrentEventType();
    static std::int64_t EndTimestampForCurrentEventType();
    static double GetUnixCurrentTimestamp();

    // 0 when no event runs.
    static std::int64_t TimeLeftInSeconds();
    static int GetEventLengthInHours();

    // Both are empty for a missing setting.
    static std::string GetStringFromOnlineSettingsWithKey(std::string_view key);
    static std::string UnlockedElementNameForCurrentEvent();

    // A value as the settings may write it: its name in any letter case, or its number.
    template <engine::NamedEnum T>
    static std::optional<T> Parse(std::string_view text) {
        const std::optional<int> number = engine::ParseInt(text);
        return number ? engine::EnumByNumber<T>(*number)
                      : engine::EnumByName<T>(engine::Trim(text), engine::Case::Ignore);
    }

    // The event's board or character. Nothing when it names none, and an error too when it names something else.
    template <engine::NamedEnum T>
    static std::optional<T> GetEventElementType() {
        const std::string name = UnlockedElementNameForCurrentEvent();
        const std::optional<T> element = Parse<T>(name);
        if (!element && !name.empty())
            engine::Log::Error("The current event does not contain a value of the specified type: {}",
                               engine::TypeName(typeid(T)));
        return element;
    }

    // Board trials

    static void CurrentEventHasBeenTriedNow();
    static bool HasTheCurrentEventBeenTried();
    static bool CurrentlySelectedItemMatchesEventItem();

    // Gives the player their own board back once the event in which they tried another is over.
    static void RestoreBoardAfterEventIfNeeded();

    // The popup's texts: the settings' own, or else the usual ones.
    static TwoLines GetCurrentEventPopupTitle();
    static TwoLines GetCurentEventPopupDescription();

    // The start and the end

    static void AddOnEventStartedHandler(auto* owner, auto method) {
        SpecialEvents::Instance().OnEventStarted.Add(owner, method);
    }
    static void RemoveOnEventStartedHandler(auto* owner, auto method) {
        SpecialEvents::Instance().OnEventStarted.Remove(owner, method);
    }
    static void AddOnEventFinishedHandler(auto* owner, auto method) {
        SpecialEvents::Instance().OnEventFinished.Add(owner, method);
    }
    static void RemoveOnEventFinishedHandler(auto* owner, auto method) {
        SpecialEvents::Instance().OnEventFinished.Remove(owner, method);
    }
    static void OnEndedEvent() { SpecialEvents::Instance().OnEventFinished(); }

    // Sets the timers that announce them, in place of any earlier ones, and announces at once an end that they were
    // waiting for and that has passed. While the game clock is held (the pause, the shop) they wait; once it runs again
    // they announce what has passed meanwhile.
    void StartEventTimer();

private:
    engine::Ref<engine::Object> _timers;
    engine::RoutineHandle _endTimer;
};

}  // namespace dashmere
