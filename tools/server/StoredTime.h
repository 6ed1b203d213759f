#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/time/DateTime.h"

// In the server's state files a time is its ticks.
template <>
struct nlohmann::adl_serializer<engine::DateTime> {
    static void to_json(json& stored, engine::DateTime time) { stored = time.ticks(); }
    static void from_json(const json& stored, engine::DateTime& time) { time = engine::DateTime::FromTicks(stored); }
};
