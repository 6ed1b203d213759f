/*
 * Answers three interfaces, for mission progress, special events and the weekly hunt, by passing
 * calls on to the managers behind them. The ports keep no state, so a caller gets whatever the
 * manager holds at that moment. ProvideMissionPorts binds the ports to their interfaces. The
 * events port does a little more than forward: it turns the active event into the name of what it
 * unlocks.
 */
#include "missions/MissionPorts.h"

#include "missions/events/DZEventsManager.h"
#include "missions/hunt/WeeklyHuntManager.h"
#include "missions/sets/MissionsManager.h"
#include "profile/ports/MissionProgress.h"

namespace dashmere {
namespace {

class MissionsPort final : public MissionProgress {
    // Fetched at the call and not stored, so that creating the port does not touch the manager.
    static MissionsManager& missions() { return MissionsManager::Instance(); }

    void PlayerDidThis(MissionTarget target, int magnitude) override { missions().PlayerDidThis(target, magnitude); }
    void RemoveProgressForThis(MissionTarget target) override { missions().RemoveProgressForThis(target); }
    void OnChangeIsCharacterOnGround(float runnerHeight) override {
        missions().OnChangeIsCharacterOnGround(runnerHeight);
    }
    bool IsMissionTargetActive(MissionTarget target) const override { return missions().IsMissionTargetActive(target); }
    int GetNumberOfBasicMission() const override { return MissionsManager::GetNumberOfBasicMission(); }
    // This count comes from the achievements, not from the missions manager.
    int GetNumberOfHoverboardsUsed() const override { return Achievements::Instance().GetNumberOfHoverboardsUsed(); }
};

class EventsPort final : public SpecialEvents {
    DZEventType ActiveEventType() const override { return DZEventsManager::ActiveEventType(); }

    // Spelt as the catalogues spell it, however the settings do.
    std::string UnlockedElementNameForCurrentEvent() const override {
        // Read once, so that both tests see the same type. An event of another type gives an empty
        // name.
        const DZEventType type = ActiveEventType();
        if (type == DZEventType::SpecialPowerBoard) return NameOfElement<Hoverboards::BoardType>();
        if (type == DZEventType::ExpiredLimitedCharacter) return NameOfElement<Characters::CharacterType>();
        return {};
    }

    // T has to fit the active event's type, which the caller tests first.
    template <class T>
    static std::string NameOfElement() {
        return std::string(engine::NameOf(DZEventsManager::GetEventElementType<T>().value()));
    }
};

class HuntPort final : public WeeklyHunt {
    bool IsAnyPeriodActive() const override { return WeeklyHuntManager::IsAnyPeriodActive(); }
    bool IsBoardActive(Hoverboards::BoardType board) const override { return WeeklyHuntManager::IsBoardActive(board); }
    void ItemPickedUp() override { WeeklyHuntManager::ItemPickedUp(); }
};

}  // namespace

void ProvideMissionPorts() {
    engine::ProvideNew<MissionProgress, MissionsPort>();
    engine::ProvideNew<SpecialEvents, EventsPort>();
    engine::ProvideNew<WeeklyHunt, HuntPort>();
}

}  // namespace dashmere
