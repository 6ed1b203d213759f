/*
 * Counts spawned objects by kind and logs the counts on demand. Add sorts a name into one row of
 * KINDS, and Print writes out the counts, which share the table's order, and swaps in an empty
 * set. Both work on the one Tallies that the service holds.
 */
#include "world/pickups/spawning/SpawnedObjects.h"

#include <array>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/DateTime.h"

namespace dashmere {
namespace {

struct Kind {
    std::string_view name;
    bool matchesPart;
    bool isPowerup;
};

// The last takes every other name.
constexpr std::array<Kind, 13> KINDS{{
    {"dailyletter", false, false},
    {"doublescoremultiplier", false, true},
    {"jetpack", true, true},
    {"jumpbooster", false, true},
    {"magnetbooster", false, true},
    {"mysterybox", false, true},
    {"savemetoken", false, true},
    {"hunttoken", true, false},
    {"coin", false, false},
    {"meter", false, false},
    {"pogo", false, true},
    {"supermysterybox", true, true},
    {"others", false, true},
}};

// The times are given in seconds since 08:00 UTC on the first day of 1970.
double Timestamp() {
    // At 10:00 UTC on that day this gives 7200.
    return (engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch() - engine::TimeSpan::FromHours(8)).totalSeconds();
}

struct Tallies {
    std::array<int, KINDS.size()> byKind{};
    double startTime = Timestamp();
};

}  // namespace

void SpawnedObjects::Add(std::string_view name, int amount) {
    const std::string key = engine::ToLower(engine::Trim(name));
    // The search stops short of the last row, so a miss ends on it. "SuperMysteryBox 2" is
    // lowered, fails the exact test for "mysterybox" and lands on the later row that accepts a
    // part of the name.
    const auto kind = std::find_if(KINDS.begin(), KINDS.end() - 1, [&](const Kind& candidate) {
        return candidate.matchesPart ? key.find(candidate.name) != std::string::npos : key == candidate.name;
    });
    engine::Service<Tallies>().byKind[static_cast<std::size_t>(kind - KINDS.begin())] += amount;
}

void SpawnedObjects::Print() {
    // The fresh Tallies takes its start time here, so the next period begins as this one ends.
    const Tallies tallies = std::exchange(engine::Service<Tallies>(), {});
    engine::Log::Info("---------------------NUMBER OF POWER UPS SPAWNED-------------------------");
    int total = 0;
    for (std::size_t i = 0; i < KINDS.size(); ++i) {
        engine::Log::Info("{}: {}", KINDS[i].name, tallies.byKind[i]);
        if (KINDS[i].isPowerup) total += tallies.byKind[i];
    }
    engine::Log::Info("total: {}, from {:.0f} to {:.0f}", total, tallies.startTime, Timestamp());
}

}  // namespace dashmere
