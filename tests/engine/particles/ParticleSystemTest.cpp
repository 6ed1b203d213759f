/*
 * Follows one particle system through emission, a stop, frozen time and the death of its last
 * particles.
 */
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateAndLetsParticlesLiveOutAStop) {
    const auto system = Build("components: {ParticleSystem: {burst: 5, rate: 20, duration: 9, lifetime: 2}}")
                            ->GetComponent<ParticleSystem>();
    const RandomGenerator gameDraws = Random::Generator();
    // The burst gives 5 and 1.02 seconds at 20 a second give 20 more, hence 25.
    Run(1.02);
    EXPECT_EQ(system->particleCount(), 25);
    EXPECT_EQ(Random::Generator().Next(), RandomGenerator(gameDraws).Next());

    system->Stop();
    // Three seconds outlast the lifetime of 2, but at scale 0 no particle ages.
    Time::SetScale(0);
    Run(3);
    EXPECT_EQ(system->particleCount(), 25);
    Time::SetScale(1);
    Run(2.1);
    EXPECT_FALSE(system->isPlaying());
}

}  // namespace
}  // namespace engine
