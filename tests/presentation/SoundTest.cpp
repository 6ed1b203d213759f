/*
 * Checks the pool of sound players, the music loop, and the components that tie sounds and spray
 * to animation keys, coins and score counts. The fixture instantiates the sound prefab, from which
 * the tests reach the music's source, and takes the pool from its singleton. Most tests use
 * made-up silent clips or small scenes built from text, so that their timings are known exactly.
 * They then run the clock to chosen moments and look at volume, pitch, position or which player
 * was handed out.
 */
#include "engine/animation/Animation.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/content/Prefabs.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "presentation/sound/ScoreCounterSoundPlayer.h"
#include "presentation/sound/So.h"
#include "presentation/sound/keyframes/AnimationSoundPlayer.h"
#include "presentation/sound/music/AudioStateLoop.h"
#include "presentation/sound/music/DynamicBgMusic.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using namespace engine;

class SoundTest : public EngineTest {
protected:
    // One second of silence.
    static AudioClipInfo Effect(const std::string& name) {
        return {std::make_shared<AudioClip>(name, 100, 1, std::vector<std::int16_t>(100))};
    }

    // Must stay above the music source, which is read from it while the fixture is being built.
    Ref<AudioStateLoop> states = Prefabs::Instantiate("Audio/Sound")->GetComponent<AudioStateLoop>();
    Ref<AudioSource> music = states->musicPlayer;
    So& pool = So::Instance();
};

TEST_F(SoundTest, ThePoolPrefersAPlayerThatHoldsTheClipAndThenAnUnusedOne) {
    EXPECT_FALSE(pool.playSound(AudioClipInfo()));
    const Ref<Sound> first = pool.playSound(Effect("a"));
    Time::SetScale(0);
    // Two seconds at a time scale of 0 do not free the player of a one-second clip: its timer
    // stands still with the game.
    Run(2);
    EXPECT_FALSE(first->available);
    Time::SetScale(1);
    Run(1.2);
    // The first player is free by now, yet a new clip goes to another one, which leaves "a" loaded
    // for the next time it is wanted.
    EXPECT_NE(pool.playSound(Effect("b")), first);
    EXPECT_EQ(pool.playSound(Effect("a")), first);
}

// Five sounds fill the pool, so the next two take over the first and the second player in turn.
TEST_F(SoundTest, AFullPoolRotatesItsVictimsAndForgetsTheirOldTimers) {
    std::vector<Ref<Sound>> players;
    for (const char* name : {"a", "b", "c", "d", "e"}) players.push_back(pool.playSound(Effect(name)));
    Run(0.8);
    EXPECT_EQ(pool.playSound(Effect("f")), players[0]);
    EXPECT_EQ(pool.playSound(Effect("g")), players[1]);
    // Now at 1.3 seconds. The timer set for "a" would have run out at 1.0, but its player has held
    // "f" since 0.8 and must play on until 1.8. The player of "c" was left alone and is free.
    Run(0.5);
    EXPECT_TRUE(players[0]->audioSource->isPlaying());
    EXPECT_TRUE(players[2]->available);

    pool.Start(players[0]->fadeOutAndStop(0.1f));
    Run(1);
    // Fading out and stopping removes the player altogether, so the pool goes from five children
    // to four.
    EXPECT_FALSE(players[0]);
    EXPECT_EQ(pool.object().childCount(), 4);
}

TEST_F(SoundTest, TheMusicRunsOnIntoTheFirstRunAndRestartsForLaterOnes) {
    states->ChangeLoop(AudioState::Menu);
    Run(1);
    EXPECT_TRUE(music->bypassEffects);
    states->ChangeLoop(AudioState::Ingame);
    // The first run takes the music over where the menu left it; the second one, below, starts
    // again at sample 0.
    EXPECT_GT(music->timeSamples(), 0);

    states->ChangeLoop(AudioState::Menu);
    EXPECT_FALSE(music->bypassEffects);
    states->ChangeLoop(AudioState::Ingame);
    EXPECT_EQ(music->timeSamples(), 0);
    EXPECT_TRUE(music->bypassEffects);
}

TEST_F(SoundTest, AStingerDucksTheMusicAndBringsItBack) {
    states->PlayUnlockSound();
    // Waits add up, so the volume is read at 0.25, 0.55, 3.45, 5.5 and 7.6 seconds: halfway down
    // from 0.3, silent, still silent, halfway up and fully back.
    for (const auto& [wait, volume] : {std::pair(0.25, 0.15), {0.3, 0.0}, {2.9, 0.0}, {2.05, 0.15}, {2.1, 0.3}}) {
        Run(wait);
        EXPECT_NEAR(music->volume, volume, 0.012) << "at " << Time::Now();
    }
}

TEST_F(SoundTest, CoinsClimbAScaleAlongAnArcAndStartAgainOnTheFlat) {
    const auto feedback = Prefabs::Instantiate("Runner/PickupParticles")->GetComponent<CharacterPickupParticles>();
    const Ref<AudioSource> coin = Object::Create("Coin")->AddComponent<AudioSource>();
    const auto semitonesAt = [&](float height) {
        coin->object().SetLocalY(height);
        feedback->PickedUpCoin(*coin);
        // Turns a pitch factor into semitones: 1 gives 0, and 2, an octave, gives 12.
        return 12 * std::log2(feedback->CoinPickup.maxPitch);
    };
    // Heights 0, 10 and 29 start the scale again, while 5, 10.1 and 20 each go one note up, so a
    // coin just 0.1 off the flat already counts as part of an arc.
    for (const auto& [height, semitones] :
         {std::pair(0.0f, 0), {5, 1}, {10.1f, 2}, {10, 0}, {20, 1}, {29, 0}, {20, 1}, {95, 0}, {20, 1}}) {
        EXPECT_NEAR(semitonesAt(height), semitones, 0.01) << height;
    }
    for (int i = 0; i < 20; ++i) semitonesAt(20);
    // The table ended on 1, so these 21 coins would reach 22 if the scale did not stop at 16.
    EXPECT_NEAR(semitonesAt(20), 16, 0.01);
    const float firstInFlight = semitonesAt(95);
    // The first coin at 95 starts the scale again, as in the table, but further ones at that
    // height climb.
    EXPECT_GT(semitonesAt(95), firstInFlight);
}

TEST_F(SoundTest, AFrameKeepsItsFirstSoundAndKeysOfMissingClipsAreSkipped) {
    // The scale track moves nothing; its key at 0.4 only gives the looping clip its length.
    const Ref<Object> figure = Build(R"(
        components:
          Animation: {clips: [{name: walk, wrap: loop, tracks: {.: {scale: {0.4: [1, 1, 1]}}}}], play: walk}
          AnimationSoundPlayer: {TargetAnimation: .})");
    std::string heard;
    for (const auto& [clip, frame, mark] :
         {std::tuple("walk", 1, 'L'), {"walk", 1, '!'}, {"swim", 2, '?'}, {"walk", 6, 'R'}}) {
        KeyFrameAudio key{{clip, frame}};
        // The letter is copied into the callback, which outlives this turn of the loop.
        key.Callback = [&heard, mark = mark](const KeyFrameAudio&) { heard += mark; };
        figure->GetComponent<AnimationSoundPlayer>()->Add(key);
    }
    Run(0.8);
    // Two laps of 0.4 seconds. The second key on frame 1 gives way to the first, and the one for
    // "swim" is skipped because the figure has no such clip.
    EXPECT_EQ(heard, "LRLR");
}

TEST_F(SoundTest, PaintFollowsItsKeysAndANumberThatIsNotItsOwnChangesNothing) {
    const Ref<Object> can = Build(R"(
        components:
          Animation: {clips: [{name: spray, wrap: loop, tracks: {.: {scale: {0.4: [1, 1, 1]}}}}], play: spray}
          ParticleSystem: {enableEmission: false}
          KeyframeBehaviour:
            TargetAnimation: .
            TargetObjects: [.]
            Actions: [{clip: swim, KeyFrame: 0, state: true}, {clip: spray, KeyFrame: 2, state: true},
                      {clip: spray, KeyFrame: 7}])");
    const Ref<ParticleSystem> paint = can->GetComponent<ParticleSystem>();
    std::string seen;
    // Samples at 0.18, 0.38 and 0.48 seconds: after the key on frame 2, after the one on frame 7,
    // and after frame 2 of the second lap.
    for (const double seconds : {0.18, 0.2, 0.1}) {
        Run(seconds);
        seen += paint->enableEmission ? '+' : '-';
    }
    // The three actions are numbered 0 to 2, so 3 belongs to none of them and the paint stays on.
    can->Send("DoKeyframeAnimation", 3);
    EXPECT_EQ(seen + (paint->enableEmission ? '+' : '-'), "+-++");
}

TEST_F(SoundTest, ACountUpThatIsCutShortStillEndsOnTheTopNote) {
    const Ref<Object> screen = Build("components: {ScoreCounterSoundPlayer: {scoreSound: count_tick}}");
    screen->GetComponent<ScoreCounterSoundPlayer>()->PlayCoinSound(0.5f);
    // Halfway through the count the pitch is 2 to the power 0.5; the top note is 2, one octave
    // above the start.
    EXPECT_FLOAT_EQ(screen->GetComponent<AudioSource>()->pitch, std::sqrt(2.0f));
    screen->GetComponent<ScoreCounterSoundPlayer>()->StopScoreSound();
    Run(0.1);
    EXPECT_FLOAT_EQ(screen->GetComponent<AudioSource>()->pitch, 2);
}

TEST_F(SoundTest, LayeredMusicWithTooFewClipsWarnsAndPlaysOn) {
    const Ref<Object> ambience = Build("components: {DynamicBgMusic: {masterClip: music, audioClips: [magnet_loop]}}");
    Run(1);
    EXPECT_FALSE(TakeWarnings().empty());
    // The last source added is still audible, so the shortage costs a warning and not the music.
    EXPECT_GT(ambience->GetComponents<AudioSource>().back()->volume, 0);
}

// What the player meets on the track comes from the game's generator, which the harbour's sounds leave alone.
TEST_F(SoundTest, LayeredMusicDrawsNothingFromTheGamesGenerator) {
    // Seeded before the scene is built, so that a number drawn while setting up would be noticed
    // too.
    Random::Seed(7);
    Build(R"(
components:
  DynamicBgMusic:
    masterClip: harbour_water
    audioClips: [harbour_gulls, harbour_bell, harbour_rigging, harbour_horn, harbour_wind, harbour_hulls]
    minFadeTime: 1
    maxFadeTime: 2
)");
    Run(40);
    // A single draw during those 40 seconds would have moved the generator on, and its next number
    // would no longer be the first one for seed 7.
    EXPECT_EQ(Random::Generator().Next(), RandomGenerator(7).Next());
}

}  // namespace
}  // namespace dashmere
