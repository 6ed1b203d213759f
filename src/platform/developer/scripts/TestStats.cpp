/*
 * Keeps running sums over the runs reported by the game-over event and logs them after each one.
 * Every whole-number statistic is a row of a table that pairs a label with a getter, and a row's
 * index is also its place in the array of sums. The sums live in the component, so a new component
 * starts again from zero.
 */
#include <fmt/format.h>

#include <array>
#include <string>

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/base/Log.h"

namespace dashmere {

// Adds up the runs that are lost from now on, and logs the totals and the averages after each.
class TestStats final : public engine::Component {
    // What is counted in whole numbers, and averaged so too.
    struct Count {
        const char* name;
        int (*of)(const GameStats&);
    };

    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. A new row needs no other change, because the totals and both loops take their
    // size from here.
    static constexpr Count COUNTS[] = {
        {"coins", [](const GameStats& run) { return run.coins(); }},
        {"jumps", [](const GameStats& run) { return run.jumps(); }},
        {"rolls", [](const GameStats& run) { return run.rolls(); }},
        {"lane changes", [](const GameStats& run) { return run.trackChanges; }},
        {"jetpacks", [](const GameStats& run) { return run.jetpackPickups(); }},
        {"super sneakers", [](const GameStats& run) { return run.superSneakerPickups(); }},
        {"letters", [](const GameStats& run) { return run.letterPickups(); }},
        {"coin magnets", [](const GameStats& run) { return run.coinMagnetsPickups(); }},
        {"mystery boxes", [](const GameStats& run) { return run.mysteryBoxPickups(); }},
    };

    void OnStart() override { Game::Instance().OnGameOver.Add(this, &TestStats::AddRun); }

    void AddRun(GameStats& run) {
        // Counted before the logging below, so the divisor for the averages is at least 1.
        ++games;
        duration += run.duration;
        meters += run.meters;
        for (std::size_t i = 0; i < std::size(COUNTS); ++i) totals[i] += COUNTS[i].of(run);
        LogShare("Totals", 1);
        LogShare("Averages", games);
    }

    void LogShare(std::string_view title, int divisor) const {
        const auto share = [divisor](float total) { return total / static_cast<float>(divisor); };
        std::string line =
            fmt::format("{} of {} runs: {:.1f} s, {:.1f} m", title, games, share(duration), share(meters));
        for (std::size_t i = 0; i < std::size(COUNTS); ++i) {
            // Integer division drops the fraction: 10 jumps in 4 runs are logged as 2, while 10
            // seconds in 4 runs are logged as 2.5.
            line += fmt::format(", {} {}", totals[i] / divisor, COUNTS[i].name);
        }
        engine::Log::Info(line);
    }

    int games = 0;
    float duration = 0;
    float meters = 0;
    std::array<int, std::size(COUNTS)> totals{};
};

ENGINE_COMPONENT(TestStats);

}  // namespace dashmere
