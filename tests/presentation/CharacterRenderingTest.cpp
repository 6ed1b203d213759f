/*
 * Runs the real game world and checks that the runner's clips, sounds and effects follow what
 * happens to it: moves, stumbles, rides, flights, a catch and a revive. Tests act through the
 * runner or the game, let time pass, and then read the enabled animation states and the playing
 * audio sources. Just after an action a blend may have several clips enabled, so those checks ask
 * whether a clip is among them; once things settle, they demand that it is the only one.
 */
#include <algorithm>

#include "core/FollowingGuard.h"
#include "core/ReviveState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "presentation/avatars/Character2D.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/runner/CharacterRenderingEffects.h"
#include "support/run/WorldTest.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class CharacterRenderingTest : public WorldTest {
protected:
    // Each test therefore begins with a run already under way.
    CharacterRenderingTest() { StartRun(); }

    // Looked up anew on every call, so a test does not hold on to a model across a change of
    // scene.
    static CharacterModel& model() { return *CharacterRendering::Instance().characterModel; }

    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const auto& state : model().characterAnimation->states()) {
            if (state->enabled) clips.push_back(state->name());
        }
        return clips;
    }

    // Searches the audio sources of the whole scene, because the sound may come from a source that
    // does not belong to the runner. The clip name must match exactly.
    static bool IsHeard(std::string_view clip) {
        return std::ranges::any_of(engine::Scene::FindAll<engine::AudioSource>(), [&](const auto& source) {
            return source->isPlaying() && source->clip->name() == clip;
        });
    }
};

TEST_F(CharacterRenderingTest, EachMoveHasItsClipAndSoundAndReturnsToTheRun) {
    const struct {
        std::function<void()> move;
        const char* clip;
        const char* sound;
    } MOVES[] = {
        {[] { runner().ChangeTrack(-1, 0.2f); }, "dodgeLeft", "dodge_left"},
        {[] { runner().Jump(); }, "jump", "jump"},
        {[] { runner().Roll(); }, "roll", "roll"},
    };
    for (const auto& [move, clip, sound] : MOVES) {
        move();
        Run(0.1);
        EXPECT_THAT(Playing(), Contains(testing::HasSubstr(clip)));
        EXPECT_TRUE(IsHeard(sound)) << sound;
        // With the 0.1 seconds before it, this gives a move 1.9 seconds to finish and blend out,
        // after which a run clip must be the only one left.
        Run(1.8);
        EXPECT_THAT(Playing(), ElementsAre(StartsWith("run"))) << clip;
    }
    // RunUntil gives the seconds that passed, so this asks for a footstep within half a second of
    // being back in the run.
    EXPECT_LT(RunUntil([] { return IsHeard("step_left"); }), 0.5);
}

// The roll has two ways to end. Left alone it lasts about 0.6 seconds; when another clip takes its
// place, the rolling flag must drop by the next step, or the runner would go on counting as
// rolling while it visibly runs.
TEST_F(CharacterRenderingTest, ARollEndsWithItsClipOrAsSoonAsThatIsReplaced) {
    runner().Roll();
    EXPECT_NEAR(RunUntil([] { return !runner().isRolling; }), 0.6, 0.05);

    runner().Roll();
    Step();
    model().characterAnimation->Play("run");
    Step();
    EXPECT_FALSE(runner().isRolling);
}

TEST_F(CharacterRenderingTest, AStumblesClipGoesByWhatWasHitAndWhere) {
    using enum Character::StumbleType;
    using Across = Character::StumbleHorizontalHit;
    using Up = Character::StumbleVerticalHit;
    // The clip depends on several columns together. A normal hit in the centre at the upper height
    // is a mere stumble on "powerbox" but "death_upper" on "barrier", and on "barrier" the lower
    // height lets the runner go on while the middle one does not.
    const struct {
        Character::StumbleType type;
        Across across;
        Up up;
        const char* collider;
        const char* clip;
        bool runsOn;
    } HITS[] = {
        {Bush, Across::Left, Up::Upper, "bush", "stumble", true},
        {Normal, Across::Center, Up::Upper, "powerbox", "stumble", true},
        {Side, Across::RightCorner, Up::Middle, "train", "stumbleRightSide", true},
        {Normal, Across::Left, Up::Middle, "train", "stumbleLeftSide", true},
        {Normal, Across::LeftCorner, Up::Middle, "train", "stumbleCornerLeft", true},
        {Normal, Across::Center, Up::Lower, "barrier", "stumble_low", true},
        {Normal, Across::Center, Up::Middle, "barrier", "death_bounce", false},
        {Normal, Across::Center, Up::Upper, "barrier", "death_upper", false},
    };
    for (const auto& [type, across, up, collider, clip, runsOn] : HITS) {
        runner().OnStumble(type, across, up, collider);
        EXPECT_THAT(Playing(), Contains(clip));
        Run(2);
        // A fatal clip must still be the only one enabled two seconds later, where a stumble has
        // given way to the run.
        EXPECT_THAT(Playing(), ElementsAre(StartsWith(runsOn ? "run" : clip))) << clip;
    }
}

TEST_F(CharacterRenderingTest, ARideThatAFlightInterruptsGoesOnWithItsBoardAndClips) {
    // Puts a hoverboard in the player's stock before the ride is started.
    player().IncreaseUpgradeAmount(PowerupType::hoverboard, 1);
    game().modifiers.Add(game().modifiers.hoverboard);
    Run(1.5);
    EXPECT_THAT(Playing(), ElementsAre("h_run"));

    game().StartJetpack();
    Run(1);
    EXPECT_THAT(Playing(), ElementsAre("jetpack_run"));
    RunUntil([] { return !game().jetpack->isActive; });
    // Checked on the very frame the flight ends, when other clips may still be blending out, so it
    // is enough that a riding clip is among them.
    EXPECT_THAT(Playing(), Contains(StartsWith("h_")));
    // Exactly one child: the board was neither lost during the flight nor attached a second time
    // after it.
    EXPECT_EQ(model().GetHoverboardObject()->childCount(), 1);
}

// Both parts start with their renderers on, so seeing a single name shows that the figure has
// switched the other one off.
TEST_F(CharacterRenderingTest, AFlatFigureFliesWhileTheRunnerDoes) {
    const engine::Ref<engine::Object> figure = Build(
        "components: {Character2D: {RunObject: Run, FlyObject: Fly}}\n"
        "children: {Run: {components: {MeshRenderer: {mesh: Quad}}}, Fly: {components: {MeshRenderer: {mesh: Quad}}}}");
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& part : figure->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (part->enabled()) names.push_back(part->name());
        }
        return names;
    };
    Run(0.1);
    EXPECT_THAT(shown(), ElementsAre("Run"));

    game().StartJetpack();
    Run(0.5);
    EXPECT_THAT(shown(), ElementsAre("Fly"));
    RunUntil([] { return !game().jetpack->isActive; });
    EXPECT_THAT(shown(), ElementsAre("Run"));
}

TEST_F(CharacterRenderingTest, QuittingInFlightLeavesNoJetpackExhaustOrSound) {
    // Fetched before the flight and kept, so that the same object can be examined after quitting,
    // when it is inactive.
    engine::Object& exhaust = engine::Scene::Find<CharacterRenderingEffects>()->JetpackParticles();
    game().StartJetpack();
    Run(0.5);
    EXPECT_TRUE(model().meshJetpack->enabled());
    EXPECT_GT(exhaust.GetComponentInChildren<engine::ParticleSystem>()->particleCount(), 0);
    EXPECT_TRUE(IsHeard("jetpack_loop"));

    QuitToMenu();
    Run(1);
    EXPECT_FALSE(model().meshJetpack->enabled());
    EXPECT_FALSE(exhaust.activeSelf());
    // The size must be back to normal as well, or the next flight would start with whatever scale
    // the exhaust was left at.
    EXPECT_EQ(exhaust.localScale(), engine::Vec3(1));
    EXPECT_FALSE(IsHeard("jetpack_loop"));
    EXPECT_THAT(Playing(), ElementsAre("idlePaint"));
}

// Switching off takes effect over time. Here it is reversed after one frame, and the half second
// that follows gives a leftover switch-off the chance to strike if it was not cancelled.
TEST_F(CharacterRenderingTest, ExhaustThatIsSwitchedBackOnWhileItSinksStaysOn) {
    CharacterRenderingEffects& effects = *engine::Scene::Find<CharacterRenderingEffects>();
    effects.SetRightAndLeftParticlesActive(false);
    Step();
    effects.SetRightAndLeftParticlesActive(true);
    Run(0.5);
    EXPECT_TRUE(effects.JetpackParticles().activeSelf());
}

TEST_F(CharacterRenderingTest, AReviveEndsTheCatch) {
    game().enemies->OnCatchPlayer("caught", 0.2f, 1);
    Run(0.5);
    EXPECT_EQ(model().characterAnimation->State("caught")->weight, 1);
    ReviveState::Instance().OnRevive();
    // No step comes between the revive and this check, so the caught clip, at full weight a moment
    // ago, has to go within the call itself.
    EXPECT_THAT(Playing(), ElementsAre(StartsWith("jump")));
}

}  // namespace
}  // namespace dashmere
