/*
 * Runs one set of timing tests over a table of powerup effects, then checks a few powerups on
 * their own. A row of the table says how long an effect lasts, whether its clock waits during
 * flights, how to reach its modifier and how to see that it is on. The shared tests add the
 * modifier straight to the game's collection and measure how long its visible result lasts. The
 * later tests collect real pickups and count the coins, keys or seconds that follow.
 */
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "presentation/runner/CharacterModel.h"
#include "support/run/WorldTest.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleScoreMultiplier.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/mystery/DoubleCoins.h"
#include "world/powerups/mystery/DoubleJump.h"
#include "world/powerups/mystery/PlusMultiplier.h"
#include "world/powerups/mystery/SwapCharacter.h"

namespace dashmere {
namespace {

CharacterModifierCollection& Effects() {
    return Game::Instance().modifiers;
}

const CharacterModel& Model() {
    return *Character::Instance().characterModel;
}

struct Effect {
    const char* name;
    float seconds;
    // True for effects whose remaining time stands still while the runner flies.
    bool waitsOutFlights;
    // A function and not a reference, because the table is filled before any test has built a game
    // to take the modifier from.
    engine::Ref<CharacterModifier> (*modifier)();
    // Looks at what the effect does to the runner, the score or the model, not at whether the
    // collection lists it. Where two signs are joined by "or", the effect counts as ended once
    // both are gone.
    bool (*isOn)();
};

// GoogleTest finds this by its name and argument type and prints the effect's name in place of the
// raw bytes of the struct.
void PrintTo(const Effect& effect, std::ostream* out) {
    *out << effect.name;
}

// clang-format off
const Effect EFFECTS[] = {
    {"Magnet", 10, false, []() -> engine::Ref<CharacterModifier> { return Effects().coinMagnet; },
     [] { return Model().meshCoinMagnet->enabled(); }},
    {"Sneakers", 10, true, []() -> engine::Ref<CharacterModifier> { return Effects().superSneakers; },
     [] { return Character::Instance().IsJumpingHigher() || Model().meshSuperSneaker->enabled(); }},
    {"Multiplier", 10, false, []() -> engine::Ref<CharacterModifier> { return Effects().doubleScoreMultiplier; },
     [] { return PlayerInfo::Instance().scoreMultiplier() == 2; }},
    {"DoubleCoins", 15, false, []() -> engine::Ref<CharacterModifier> { return Effects().doubleCoins; },
     DoubleCoins::doubleCoinsEnabled},
    {"DoubleJump", 15, true, []() -> engine::Ref<CharacterModifier> { return Effects().doubleJump; },
     [] { return Character::Instance().IsDoubleJumping() || Model().doubleJumpers->enabled(); }},
    {"PlusMultiplier", 15, false, []() -> engine::Ref<CharacterModifier> { return Effects().plusMultiplier; },
     [] { return PlayerInfo::Instance().scoreMultiplier() == 11; }},
    {"SwapCharacter", 15, false, []() -> engine::Ref<CharacterModifier> { return Effects().swapCharacter; },
     [] { return Model().model->name() != "runner00"; }},
};
// clang-format on

class EveryEffectTest : public WorldTest, public testing::WithParamInterface<Effect> {
protected:
    EveryEffectTest() { StartRun(); }

    void Begin() {
        Effects().Add(GetParam().modifier());
        // The effect is given one frame to show before it is checked.
        Step();
        ASSERT_TRUE(GetParam().isOn());
    }

    double SecondsLeft() {
        // RunUntil returns the seconds that passed, so this uses up the effect while measuring it.
        return RunUntil([] { return !GetParam().isOn(); });
    }
};

TEST_P(EveryEffectTest, LastsItsTimeFromTheLatestPickup) {
    Begin();
    Run(3);
    Begin();
    // A second pickup starts the time again and doesn't add to it: the magnet, renewed after 3
    // seconds, must last 10 more, not 7 or 17.
    EXPECT_NEAR(SecondsLeft(), GetParam().seconds, 0.05);
    EXPECT_FALSE(Effects().IsActive(GetParam().modifier()));
}

TEST_P(EveryEffectTest, WaitsOutAFlightOnlyIfItIsOfNoUseThere) {
    Begin();
    game().StartPogostick();
    const double flight = RunUntil([] { return !game().IsFlying(); });
    // After a flight of 4 seconds, for example, DoubleCoins would have 11 of its 15 left, while
    // the sneakers would still have their full 10.
    EXPECT_NEAR(SecondsLeft(), GetParam().seconds - (GetParam().waitsOutFlights ? 0 : flight), 0.1);
}

TEST_P(EveryEffectTest, EndsWithARevive) {
    Begin();
    game().Die();
    Run(1);
    game().Revive();
    EXPECT_LT(SecondsLeft(), 0.05);
}

TEST_P(EveryEffectTest, EndsWithARunThatIsQuitInFlight) {
    Begin();
    // Quitting in the air matters most for effects that wait out flights, as their clocks are
    // standing still at that moment.
    game().StartJetpack();
    Run(2);
    QuitToMenu();
    EXPECT_FALSE(GetParam().isOn());
    StartRun();
    // Checks the new run as well, so that a modifier which was merely paused can't come back with
    // it.
    EXPECT_FALSE(GetParam().isOn() || Effects().IsActive(GetParam().modifier()));
}

INSTANTIATE_TEST_SUITE_P(Powerups, EveryEffectTest, testing::ValuesIn(EFFECTS));

using TimedPowerupsTest = WorldTest;
constexpr const char* LINE = "components: {CoinLine: }";

TEST_F(TimedPowerupsTest, AnUpgradeLengthensTheTime) {
    // Six tiers raise the multiplier's time from the 10 seconds in the table to 30.
    for (int tier = 0; tier < 6; ++tier) player().IncreasePowerupTier(PowerupType::doubleMultiplier);
    StartRun();
    Collect("Multiplier");
    EXPECT_NEAR(RunUntil([] { return !player().doubleScore(); }), 30, 0.1);
}

TEST_F(TimedPowerupsTest, TheMagnetReachesEveryLaneButNotTheSky) {
    StartRun();
    Collect("Magnet");
    PlaceAhead(LINE, 100, {-20, 0, 0});
    // Height 29 in the side lane is still within the magnet's reach, while height 80 in the
    // runner's own lane is not.
    PlaceAhead(LINE, 100, {20, 29, 0});
    PlaceAhead(LINE, 100, {0, 80, 0});
    Run(3);
    // A line holds seven coins, so 14 means two whole lines and nothing from the third.
    EXPECT_EQ(stats().coins(), 14);
    EXPECT_EQ(stats().coinsCoinMagnet(), 14);
}

TEST_F(TimedPowerupsTest, SneakersCollectWhatTheyLeapOver) {
    StartRun();
    Collect("Sneakers");
    const int keys = player().amountOfKeys();
    PlaceAhead(LINE, 20);
    PlaceAhead(LINE, 20, {20, 0, 0});
    PlaceAhead("use: Pickups/Key", 70);
    runner().Jump();
    Run(2);
    // Seven is the line in the runner's own lane. The one beside it must stay, which tells the
    // sneakers' reach apart from the magnet's.
    EXPECT_EQ(stats().coins(), 7);
    EXPECT_EQ(stats().coinsCoinMagnet(), 0);
    EXPECT_EQ(player().amountOfKeys(), keys + 1);
}

}  // namespace
}  // namespace dashmere
