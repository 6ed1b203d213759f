/*
 * Keeps the current missions and the achievements in one row of slots, missions first, and
 * advances them by reported targets. A report enters through PlayerDidThis, Advance applies the
 * rule of the slot's kind, and Complete announces a mission or sends an achievement. When the
 * whole set is done, FinishSet pays and brings in the next one, possibly in the middle of that
 * report. Saved progress lives in PlayerInfo, while the counts of an open run live in
 * _currentRunProgress from SetInRun(true) until EndRun drops them.
 */
#include "missions/sets/MissionsManager.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/Rewards.h"
#include "profile/ports/SocialStatus.h"
#include "social/SocialManager.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr float GROUND_HEIGHT = 1;
constexpr int MISSIONS_FOR_SINGLE_RUN_ACHIEVEMENT = 2;
constexpr int COINS_FOR_EXACT_ACHIEVEMENT = 50;

// Sends the factor as a percentage: 0.25 becomes 25, and progress beyond the goal, such as 1.5,
// becomes 100.
void ReportAchievement(std::string_view id, float completedFactor = 1) {
    SocialManager::Instance().ReportAchievement(std::string(id), std::clamp(completedFactor, 0.0f, 1.0f) * 100);
}

// A double holds every int exactly, a float only up to 16777216. Equal values give exactly 1,
// which Complete takes as done.
float Share(int progress, int goal) {
    return static_cast<float>(static_cast<double>(progress) / goal);
}

bool IsQuittingFromPause() {
    return UIScreenController::isInstanced() &&
           UIScreenController::Instance().GetTopScreenName() == UIScreens::PAUSE_SCREEN;
}

int SecondsInLane() {
    const auto runner = engine::SceneInstance<Character>();
    return runner ? engine::Saturate(engine::Time::Now() - runner->sameLaneTimeStamp) : 0;
}

}  // namespace

MissionsManager& MissionsManager::Instance() {
    return engine::Service<MissionsManager>();
}

MissionsManager::MissionsManager() : playerinfo(PlayerInfo::Instance()) {
    // Fills the slots behind the missions once and for all. The first ones are left to
    // LoadCurrentSet.
    std::ranges::copy(Achievements::Instance().achievementArray, _combinedArray.begin() + MISSIONS_IN_SET);
}

void MissionsManager::OnServiceCreated() {
    // Starts a new profile on the first set.
    SetCurrentMissionSet(currentMissionSet());
    // Follows the clamping above, so the changes start from an index that exists in the tables.
    ApplyChangesToProgressIfNecessary();
}

int MissionsManager::missionSetCount() {
    return missionSetStoryCount() + static_cast<int>(MissionsData::repeatableMissions.size());
}

int MissionsManager::missionSetStoryCount() {
    return static_cast<int>(MissionsData::storylineMissions.size());
}

const MissionSet& MissionsManager::missions(int missionSet) {
    // A negative index becomes a huge unsigned one, misses the storyline and makes at() throw.
    const auto index = static_cast<std::size_t>(missionSet);
    const auto& storyline = MissionsData::storylineMissions;
    return index < storyline.size() ? storyline[index] : MissionsData::repeatableMissions.at(index - storyline.size());
}

int MissionsManager::currentMissionSet() const {
    return playerinfo.currentMissionSet();
}

void MissionsManager::SetCurrentMissionSet(int missionSet) {
    playerinfo.InitCurrentMissionSet(std::clamp(missionSet, 0, missionSetCount() - 1), MISSIONS_IN_SET, true);
}

int MissionsManager::FollowingMissionSet() const {
    // After the last set, 72, comes 29, the first repeatable one, so the storyline is not played
    // twice.
    return currentMissionSet() + 1 < missionSetCount() ? currentMissionSet() + 1 : missionSetStoryCount();
}

int MissionsManager::GetCurrentRank() const {
    return playerinfo.GetCurrentRank();
}

// Loads only when the profile's set differs from the loaded one, so it can be called before each
// access. The index is noted last: if at() throws for a kind without a template, the set is not
// taken for loaded.
void MissionsManager::LoadCurrentSet() const {
    if (_currentMissionSetLoaded == currentMissionSet()) return;
    std::ranges::copy(missions(currentMissionSet()), _combinedArray.begin());
    std::ranges::transform(_combinedArray, _templates.begin(),
                           [](Mission mission) { return MissionsData::missionTemplates.at(mission.type); });
    _currentMissionSetLoaded = currentMissionSet();
}

const MissionsManager::Slots<Mission>& MissionsManager::combinedArray() const {
    LoadCurrentSet();
    return _combinedArray;
}

const MissionsManager::Slots<MissionTemplate>& MissionsManager::templates() const {
    LoadCurrentSet();
    return _templates;
}

bool MissionsManager::IsComplete(int slot) const {
    // Goes by saved progress alone, so a single-run mission stays open until Finish saves its
    // goal.
    return playerinfo.GetCurrentMissionProgress(slot) >= GoalOf(slot);
}

// Stops at the first open slot: with slots 0 and 2 done it gives 1.
int MissionsManager::LeadingCompleteMissions() const {
    int count = 0;
    while (count < MISSIONS_IN_SET && IsComplete(count)) ++count;
    return count;
}

int MissionsManager::RunProgress(int slot) const {
    return inRun() ? _currentRunProgress->at(static_cast<std::size_t>(slot)) : 0;
}

void MissionsManager::SetRunProgress(int slot, int progress) {
    // Outside a run there is nowhere to keep the value, and it is dropped.
    if (inRun()) _currentRunProgress->at(static_cast<std::size_t>(slot)) = progress;
}

MissionInfo MissionsManager::GetMissionInfo(int missionNumber) const {
    MissionInfo info{combinedArray().at(static_cast<std::size_t>(missionNumber)), TemplateOf(missionNumber),
                     playerinfo.GetCurrentMissionProgress(missionNumber), IsComplete(missionNumber)};
    // An open single-run mission has its live count only in the run: at 700 of 1000 points this
    // gives 700. Outside a run the saved value stands.
    if (!info.complete && info.missionTemplate.singleRun && inRun()) info.progress = RunProgress(missionNumber);
    return info;
}

MissionsManager::Slots<MissionInfo> MissionsManager::GetMissionInfo() const {
    Slots<MissionInfo> all;
    std::ranges::generate(all, [this, slot = 0]() mutable { return GetMissionInfo(slot++); });
    return all;
}

bool MissionsManager::IsMissionTargetActive(MissionTarget target) const {
    const auto found = std::ranges::find(templates(), target, &MissionTemplate::missionTarget);
    // templates() has loaded the set and returned _templates itself, so the iterator belongs to
    // this array.
    return found != _templates.end() && !IsComplete(static_cast<int>(found - _templates.begin()));
}

void MissionsManager::PlayerDidThis(MissionTarget myTask, int magnitude) {
    LoadCurrentSet();
    for (std::size_t slot = 0; slot < _templates.size(); ++slot) {
        const MissionTemplate& kind = _templates[slot];
        if (kind.missionTarget != myTask || (kind.singleRun && !inRun())) continue;
        Advance(static_cast<int>(slot), magnitude);
        // Advance may have finished the set, and the slots still to come must then be judged by
        // the templates of the next one.
        LoadCurrentSet();
    }
}

void MissionsManager::Advance(int slot, int magnitude) {
    const MissionInfo before = GetMissionInfo(slot);
    const MissionTemplate& kind = before.missionTemplate;
    const int goal = before.mission.goal;
    const int progress = engine::SaturatingAdd(before.progress, magnitude);

    if (kind.completeIfLess) {
        // The total is noted even above the goal, since that is what keeps StayedWithinBound from
        // passing the slot when the run ends.
        SetRunProgress(slot, progress);
        if (progress <= goal) Finish(slot);
    } else if (kind.completeIfEqual) {
        engine::Log::Info("4PlayerDidThis: {}", engine::NameOf(kind.missionTarget));
        if (magnitude == goal) Finish(slot);
    } else if (progress < goal) {
        SetRunProgress(slot, progress);
        // Unfinished single-run progress is not saved and goes with the run.
        if (kind.singleRun) return;
        playerinfo.SetCurrentMissionProgress(slot, progress);
        // A partial share matters to achievements only. For a mission Complete ignores it.
        Complete(slot, Share(progress, goal), false);
    } else if (before.progress < goal) {
        Finish(slot);
    } else {
        // Finished earlier: the progress stays at the goal, and Complete is not called again.
        playerinfo.SetCurrentMissionProgress(slot, goal);
    }
}

void MissionsManager::Finish(int slot, bool sendEvenIfInRun) {
    // Has to be saved before Complete, which reads the saved progress to see how much of the set
    // is done.
    playerinfo.SetCurrentMissionProgress(slot, GoalOf(slot));
    Complete(slot, 1, sendEvenIfInRun);
}

void MissionsManager::Complete(int mission, float completedFactor, bool sendEvenIfInRun) {
    if (mission >= MISSIONS_IN_SET) {
        // During a run achievements are held back, and EndRun sends them with sendEvenIfInRun set.
        if (inRun() && !sendEvenIfInRun) return;
        if (mission >= SLOT_COUNT) return engine::Log::Error("Missions.Complete: achievement index is out of bounds");
        const auto index = static_cast<std::size_t>(mission - MISSIONS_IN_SET);
        return ReportAchievement(Achievements::Instance().achievementIds[index], completedFactor);
    }
    if (completedFactor != 1) return;

    if (onMissionComplete) onMissionComplete(GetMissionInfo(mission).ShortDescription());
    if (inRun() && LeadingCompleteMissions() >= MISSIONS_FOR_SINGLE_RUN_ACHIEVEMENT)
        ReportAchievement("MissionSetSingleRun");
    if (IsCurrentSetComplete()) FinishSet();
}

// The box lands in one save with the next set, so that the finished set is never paid again.
void MissionsManager::FinishSet() {
    const PlayerInfo::SaveHold oneSave;
    const int completedSum = engine::SaturatingAdd(playerinfo.missionCompletedSum(), 1);
    Flurry::LogEventWithAParameter(Flurry::EVENT_MISSIONSET_COMPLETED, Flurry::EVENT_ARGKEY_MISSIONSET,
                                   std::to_string(completedSum));
    PlayerDidThis(MissionTarget::MissionSet, 1);
    // These slots are about to hold other missions, which must not inherit the counts. Those of
    // the achievements run on.
    for (int slot = 0; slot < MISSIONS_IN_SET; ++slot) SetRunProgress(slot, 0);

    // The index is still that of the finished set, so these tests must come before
    // SetCurrentMissionSet. Set 28 ends the storyline, and sets 29 to 72 pay a box each.
    if (currentMissionSet() == missionSetStoryCount() - 1) playerinfo.SetShouldShowMission2Popup(true);
    if (currentMissionSet() >= missionSetStoryCount()) {
        Rewards::Instance().AddRewardToUnlock(CelebrationRewardOrigin::SuperMysteryBox);
        if (!inRun() && UIScreenController::isInstanced()) UIScreenController::Instance().QueueMysteryBox();
    }

    playerinfo.SetMissionCompletedSum(completedSum);
    SetCurrentMissionSet(FollowingMissionSet());
    onMissionSetComplete();
    PlayerDidThis(MissionTarget::ReachMissionSet, 1);
}

void MissionsManager::SkipMission(int missionNumber) {
    // Skipping can itself be the mission that finishes the set, and the skip was not bought for the next.
    const int missionSet = currentMissionSet();
    PlayerDidThis(MissionTarget::SkipMission, 1);
    // If the other two are done and the SkipMission mission itself is skipped, the report above
    // already finishes the set, and missionNumber would now point into the next one.
    if (currentMissionSet() == missionSet && !IsComplete(missionNumber)) Finish(missionNumber);
}

void MissionsManager::RemoveProgressForThis(MissionTarget myTask) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (TemplateOf(slot).missionTarget == myTask) ResetProgressForMissionIndex(slot);
    }
}

void MissionsManager::ResetProgressForMissionIndex(int questIndex) {
    // A finished mission is not reopened when its condition breaks later.
    if (IsComplete(questIndex)) return;
    playerinfo.SetCurrentMissionProgress(questIndex, 0);
    SetRunProgress(questIndex, 0);
}

void MissionsManager::OnChangeIsCharacterOnGround(float runnerHeight) {
    // At a height of 1 or more the runner does not count as on the ground, and the coins collected
    // so far stay.
    if (runnerHeight < GROUND_HEIGHT) RemoveProgressForThis(MissionTarget::EarnCoinWithoutTouchingGround);
}

void MissionsManager::SetInRun(bool isInRun) {
    if (isInRun) {
        // Each slot starts from 0, even if a run was already open.
        _currentRunProgress = Slots<int>{};
    } else if (inRun()) {
        EndRun();
    }
}

void MissionsManager::EndRun() {
    // A run left from the pause screen may still be under a ceiling, but does not finish the slot
    // in this step.
    if (!IsQuittingFromPause()) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            if (StayedWithinBound(slot) && !IsComplete(slot)) Finish(slot);
        }
    }
    // Comes before the achievements are sent, so that the last stretch in a lane counts for them
    // too.
    PlayerDidThis(MissionTarget::StayInOneLane, SecondsInLane());
    RemoveProgressForThis(MissionTarget::StayInOneLane);

    CheckAllCompleteAndIncrement();
    SyncAchievements();
    if (GameStats::Instance().coins() == COINS_FOR_EXACT_ACHIEVEMENT) ReportAchievement("CollectExactly50Coins");
    // Must come last, as the steps above still read the counts of the run.
    _currentRunProgress.reset();
}

bool MissionsManager::StayedWithinBound(int slot) const {
    const MissionTemplate& kind = TemplateOf(slot);
    return kind.singleRun && kind.completeIfLess && RunProgress(slot) < GoalOf(slot);
}

void MissionsManager::CheckAllCompleteAndIncrement() {
    for (int slot = MISSIONS_IN_SET; slot < SLOT_COUNT; ++slot) {
        if (StayedWithinBound(slot)) {
            Finish(slot, true);
        } else {
            // An unfinished single-run count is found only in the run, and a total from earlier
            // runs in the profile, so the larger one is sent.
            const int best = std::max(RunProgress(slot), playerinfo.GetCurrentMissionProgress(slot));
            Complete(slot, Share(best, GoalOf(slot)), true);
        }
    }
}

void MissionsManager::SyncAchievements() {
    OverWriteAchievementsProgress(MissionTarget::ReachMissionSet, currentMissionSet());
    OverWriteAchievementsProgress(MissionTarget::HaveUpgrades, playerinfo.GetUpgradeTierSum());
    OverWriteAchievementsProgress(MissionTarget::HaveTrophiesFirstAchievements,
                                  playerinfo.NumberOfUnlockedTrophyForFirstAchievement());
    OverWriteAchievementsProgress(MissionTarget::FacebookLoggedIn,
                                  SocialStatus::Instance().facebookIsLoggedIn() ? 1 : 0);

    const int headStarts = Achievements::Instance().getAchievementIndexInArray(MissionType::HaveHeadStartLarge);
    if (headStarts != Achievements::NOT_FOUND) {
        const int slot = MISSIONS_IN_SET + headStarts;
        if (playerinfo.GetUpgradeAmount(PowerupType::headstart2000) >= GoalOf(slot)) Complete(slot, 1, true);
    }

    for (const auto& [character, row] : Characters::characterData) {
        if (row.missionTargetKey != MissionTarget::none)
            OverWriteAchievementsProgress(row.missionTargetKey, playerinfo.GetCollectedTokens(character));
    }
}

// Replaces the progress instead of adding to it, and sends nothing itself. Missions with the same
// target are left alone, as the loop starts behind them.
void MissionsManager::OverWriteAchievementsProgress(MissionTarget myTask, int overWrite) {
    for (int slot = MISSIONS_IN_SET; slot < SLOT_COUNT; ++slot) {
        if (TemplateOf(slot).missionTarget == myTask) playerinfo.SetCurrentMissionProgress(slot, overWrite);
    }
}

void MissionsManager::ApplyChangesToProgressIfNecessary() {
    // A negative saved version counts as 0. From there each version is applied in turn, since one
    // may move the index from which the next has to start.
    const int applied = std::max(playerinfo.missionsVersionLastUpdate(), 0);
    for (int version = applied; version < MissionsData::MISSIONS_VERSION; ++version)
        ApplyChangesForVersion(version + 1);
    playerinfo.SetMissionsVersionLastUpdate(MissionsData::MISSIONS_VERSION);
}

void MissionsManager::ApplyChangesForVersion(int versionNumber) {
    if (currentMissionSet() < missionSetStoryCount()) {
        for (const MissionReplacement& replaced : MissionsData::missionsModificationsForStoryline) {
            // The entry {1, 6, 2} applies to a player on index 5 and clears the third mission,
            // whose saved count belonged to the mission it replaced.
            if (replaced.versionNo != versionNumber || replaced.missionSet - 1 != currentMissionSet()) continue;
            playerinfo.SetCurrentMissionProgress(replaced.missionNumberInSet, 0);
            SetRunProgress(replaced.missionNumberInSet, 0);
        }
        // Repeatable sets lie behind the storyline, so insertions there do not move this index.
        return;
    }

    // The player stays on the same set, which every set inserted before it has moved along by one.
    const auto inserted = MissionsData::missionsInsertedForRepeatable.find(versionNumber);
    if (inserted == MissionsData::missionsInsertedForRepeatable.end()) return;
    int missionSet = currentMissionSet();
    for (const int place : inserted->second) {
        // Index 31 passes places 2, 4 and 5, at 30, 32 and 33, and becomes 34. Place 7, at 35,
        // lies beyond it.
        if (missionSetStoryCount() + place - 1 <= missionSet) ++missionSet;
    }
    // An index moved past the last set is discarded, and the saved one stays.
    if (missionSet < missionSetCount()) playerinfo.InitCurrentMissionSet(missionSet, MISSIONS_IN_SET, false);
}

}  // namespace dashmere
