#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/base/Log.h"

namespace dashmere {

// Adds up the runs that are lost from now on, and logs the totals and the averages after each.
class TestStats final : public engine::Component {
    struct Sums {
        float duration = 0;
        float meters = 0;
        int coins = 0;
        int jumps = 0;
        int rolls = 0;
        int trackChanges = 0;
        int pickups = 0;
    };

    void OnStart() override { Game::Instance().OnGameOver.Add(this, &TestStats::AddRun); }

    void AddRun(GameStats& run) {
        ++games;
        total.duration += run.duration;
        total.meters += run.meters;
        total.coins += run.coins();
        total.jumps += run.jumps();
        total.rolls += run.rolls();
        total.trackChanges += run.trackChanges;
        total.pickups += run.jetpackPickups() + run.superSneakerPickups() + run.letterPickups() +
                         run.coinMagnetsPickups() + run.mysteryBoxPickups();
        LogShare("Totals", 1);
        LogShare("Averages", games);
    }

    // Counts stay whole numbers.
    void LogShare(std::string_view title, int divisor) const {
        engine::Log::Info(
            "{} of {} runs: {:.1f} s, {:.1f} m, {} coins, {} jumps, {} rolls, {} lane changes, {} pickups", title,
            games, total.duration / static_cast<float>(divisor), total.meters / static_cast<float>(divisor),
            total.coins / divisor, total.jumps / divisor, total.rolls / divisor, total.trackChanges / divisor,
            total.pickups / divisor);
    }

    int games = 0;
    Sums total;
};

ENGINE_COMPONENT(TestStats);

}  // namespace dashmere
