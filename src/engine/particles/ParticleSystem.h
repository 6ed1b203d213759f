#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/animation/KeyframeCurve.h"
#include "engine/base/maths/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

// Emits, moves and draws small pictures that face the camera, in game time. Distances are in its object's units, and
// particles leave along its z axis. It draws its own random numbers, so effects never change how a game goes.
class ParticleSystem final : public Renderer {
public:
    // A number, or [least, most] for a draw between them.
    struct Range {
        static Range FromContent(const Value& value);
        float min = 0, max = 0;
    };

    // Whether particles move with the object after they are born, or stay behind.
    ENGINE_NESTED_ENUM(Space, local, world);

    static void Describe(Fields<ParticleSystem>& fields);

    // These act on the systems below this one too. Stopping lets the particles live out their time.
    void Play();
    void Stop();
    void Clear();

    bool isPlaying() const { return _isEmitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) override;

    // It plays whenever its object becomes active.
    bool playOnAwake = true;
    bool enableEmission = true;
    float playbackSpeed = 1;

    // Each cycle lasts `duration`, begins with `burst` particles, and emits `rate` more a second.
    bool loop = true;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    // Particles are born in a box of this size and up to `radius` along their way, which is within `spread` degrees
    // of the z axis: 180 is every direction.
    Vec3 box{0};
    float radius = 0;
    float spread = 0;
    Space space = Space::local;

    Range lifetime{1, 1};
    Range speed;
    Range size{1, 1};
    // In degrees, and degrees a second.
    Range rotation;
    Range spin;

    // Each particle has one of these.
    std::vector<Color> colors;
    Gradient colorOverLife;
    KeyframeCurve sizeOverLife{{0, 1}};

    // An acceleration, and the fraction of its speed that a particle loses each second.
    Vec3 gravity{0};
    float drag = 0;

    // When above 0, particles lie along their motion, longer by the way they go in this many seconds.
    float stretch = 0;

private:
    struct Particle {
        PreciseVec3 position;
        Vec3 velocity;
        Color color;
        float size, rotation, spin;
        float age, lifetime;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Simulate();
    void Move(Particle& particle, float seconds) const;
    void EmitFor(float seconds);
    void Emit(float frameFraction, float age);
    float DrawFrom(Range range) { return _random.Range(range.min, range.max); }
    Vec3 DrawDirection();

    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;
    RandomGenerator _random;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _cycleTime = 0;
    float _owedParticles = 0;
    std::optional<PreciseVec3> _lastPosition;
};

}  // namespace engine
