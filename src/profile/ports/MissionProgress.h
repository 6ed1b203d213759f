#pragma once

#include "engine/base/Services.h"
#include "profile/records/MissionTarget.h"

namespace dashmere {

// What the profile and the run tell the missions, and ask of them. Until the missions provide it, there are none.
class MissionProgress {
public:
    virtual ~MissionProgress() = default;

    static MissionProgress& Instance() { return engine::Service<MissionProgress>(); }

    virtual void PlayerDidThis(MissionTarget /*target*/, int /*magnitude*/) {}

    // A streak has been broken.
    virtual void RemoveProgressForThis(MissionTarget /*target*/) {}

    // The runner has landed, at this height.
    virtual void OnChangeIsCharacterOnGround(float /*runnerHeight*/) {}

    // Whether an unfinished mission of the current set counts this.
    virtual bool IsMissionTargetActive(MissionTarget /*target*/) const { return false; }

    // The number of mission sets in the storyline.
    virtual int GetNumberOfBasicMission() const { return 0; }
    virtual int GetNumberOfHoverboardsUsed() const { return 0; }
};

}  // namespace dashmere
