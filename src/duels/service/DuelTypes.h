#pragma once

#include <cstdint>

#include "engine/base/Enum.h"

namespace dashmere {

using DuelId = std::uint32_t;

// The numbers of these two are the server's too.
ENGINE_ENUM(DuelRule, None = -1, NoRolls, NoJumps, NoCoins);
ENGINE_ENUM(DuelResultCode, None = -1, Success, DuelCreated, DuelAlreadyInProgress, ResultAccepted, ResultAlreadySet,
            DuelNotFound, ServerOffline, VersionTooOld);

// `WaitingForSystem`: the player has run, and the server has not taken the result yet.
ENGINE_ENUM(DuelState, NotStarted, WaitingForMe, WaitingForOpponent, WaitingForSystem, Expired, Finished);
ENGINE_ENUM(DuelResult, None, Win, Lose, Draw);
ENGINE_ENUM(DuelManagerState, None, Initializing, Error, Ready);

}  // namespace dashmere
