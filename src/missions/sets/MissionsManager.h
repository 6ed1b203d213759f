#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "missions/sets/Achievements.h"
#include "missions/sets/MissionsData.h"

namespace dashmere {

class PlayerInfo;

// Counts what the player does towards the missions and the achievements, and moves on from set to set. It addresses
// them by slot: the current set's three come first. What lasts is kept in the profile.
class MissionsManager {
public:
    static constexpr int MISSIONS_IN_SET = MissionsData::NUMBER_OF_MISSIONS_IN_MISSION_SET;
    static constexpr int SLOT_COUNT = MISSIONS_IN_SET + Achievements::NUMBER_OF_ACHIEVEMENTS;

    template <class T>
    using Slots = std::array<T, SLOT_COUNT>;

    static MissionsManager& Instance();

    MissionsManager();
    void OnServiceCreated();

    // Sets are numbered through the storyline and on through the repeatable ones.
    static int missionSetCount();
    static int missionSetStoryCount();
    static int GetNumberOfBasicMission() { return missionSetStoryCount(); }
    static const MissionSet& missions(int missionSet);

    // Another set starts with no progress. A number past either end means that end.
    int currentMissionSet() const;
    void SetCurrentMissionSet(int missionSet);
    int FollowingMissionSet() const;
    bool IsCurrentSetComplete() const { return LeadingCompleteMissions() == MISSIONS_IN_SET; }
    int GetCurrentRank() const;

    const Slots<Mission>& combinedArray() const;
    const Slots<MissionTemplate>& templates() const;
    MissionInfo GetMissionInfo(int missionNumber) const;
    Slots<MissionInfo> GetMissionInfo() const;

    // Ending a run settles what waits for its end, and tells the game service of every achievement.
    bool inRun() const { return _currentRunProgress.has_value(); }
    void SetInRun(bool isInRun);

    // A report that finishes a set goes on to count for the later slots of the next.
    void PlayerDidThis(MissionTarget myTask, int magnitude);

    // A streak has been broken. What is complete stays so.
    void RemoveProgressForThis(MissionTarget myTask);
    void ResetProgressForMissionIndex(int questIndex);
    void OnChangeIsCharacterOnGround(float runnerHeight);

    // Whether the first slot that counts this is still open.
    bool IsMissionTargetActive(MissionTarget target) const;

    void SkipMission(int missionNumber);

    // Announces a mission, if the factor is 1, or reports how far an achievement has come.
    void Complete(int mission, float completedFactor, bool sendEvenIfInRun);

    // Reports every achievement.
    void CheckAllCompleteAndIncrement();

    // Brings the achievements that mirror the profile up to date.
    void SyncAchievements();
    void OverWriteAchievementsProgress(MissionTarget myTask, int overWrite);

    // Carries a profile's progress over from earlier versions of the tables.
    void ApplyChangesToProgressIfNecessary();
    void ApplyChangesForVersion(int versionNumber);

    // With the banner's text.
    engine::Event<const std::string&> onMissionComplete;

    // The next set is the current one by then.
    engine::Event<> onMissionSetComplete;

private:
    void LoadCurrentSet() const;
    const MissionTemplate& TemplateOf(int slot) const { return templates().at(static_cast<std::size_t>(slot)); }
    int GoalOf(int slot) const { return combinedArray().at(static_cast<std::size_t>(slot)).goal; }
    bool IsComplete(int slot) const;
    int LeadingCompleteMissions() const;

    // Outside a run it is 0, and stays so.
    int RunProgress(int slot) const;
    void SetRunProgress(int slot, int progress);

    void Advance(int slot, int magnitude);
    void Finish(int slot, bool sendEvenIfInRun = false);
    void FinishSet();
    void EndRun();
    bool StayedWithinBound(int slot) const;

    PlayerInfo& playerinfo;

    // Reports come several times a frame, so the slots are filled only when the set has changed.
    mutable Slots<Mission> _combinedArray;
    mutable Slots<MissionTemplate> _templates;
    mutable int _currentMissionSetLoaded = -1;

    std::optional<Slots<int>> _currentRunProgress;
};

}  // namespace dashmere
