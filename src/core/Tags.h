#pragma once

#include <string_view>

// The tags by which the runner knows the track's colliders. Those that mark an obstacle as passed are the names of
// `Character::ObstacleType`.
namespace dashmere::Tags {

inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view STATION = "Station";
inline constexpr std::string_view TRAIN = "HitTrain";
inline constexpr std::string_view MOVING_TRAIN = "HitMovingTrain";
inline constexpr std::string_view BARRIER = "HitBarrier";
inline constexpr std::string_view TUNNEL_VOLUME = "TunnelVolume";

}  // namespace dashmere::Tags
