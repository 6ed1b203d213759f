/*
 * Runs an emitter's particles from birth to picture. While the component is enabled, `Simulate`
 * runs in the Present phase: it ages and moves the living, drops those whose time is up, then lets
 * `EmitFor` add new ones through `Emit`. `Draw` turns what is there into quads that face the
 * camera. Positions and velocities are in the object's space or in the world's, depending on
 * `space`, and `Emit` and `Draw` must agree on which.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// Gives each system a sequence of its own.
struct ParticleSeeds {
    RandomGenerator generator;
};

// `right` and `up` reach from the center to the edges, so they are half the quad's size. The
// corners go round from the lower left, and the texture's v runs downwards.
void AddQuad(std::vector<Vertex>& vertices, Vec3 center, Vec3 right, Vec3 up, PackedColor color) {
    vertices.push_back({center - right - up, {0, 1}, color});
    vertices.push_back({center + right - up, {1, 1}, color});
    vertices.push_back({center + right + up, {1, 0}, color});
    vertices.push_back({center - right + up, {0, 0}, color});
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

ParticleSystem::Range ParticleSystem::Range::FromContent(const Value& value) {
    // A lone number fills both ends: 2 becomes {2, 2}.
    const Vec2 ends = value.isText() ? Vec2(value.AsFloat()) : value.AsVec2();
    return {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Optional("enableEmission", &ParticleSystem::enableEmission);
    fields.Optional("playbackSpeed", &ParticleSystem::playbackSpeed);
    fields.Optional("loop", &ParticleSystem::loop);
    fields.Optional("duration", &ParticleSystem::duration);
    fields.Optional("burst", &ParticleSystem::burst);
    fields.Optional("rate", &ParticleSystem::rate);
    fields.Optional("maxParticles", &ParticleSystem::maxParticles);
    fields.Optional("box", &ParticleSystem::box);
    fields.Optional("radius", &ParticleSystem::radius);
    fields.Optional("spread", &ParticleSystem::spread);
    fields.Optional("space", &ParticleSystem::space);
    fields.Optional("lifetime", &ParticleSystem::lifetime);
    fields.Optional("speed", &ParticleSystem::speed);
    fields.Optional("size", &ParticleSystem::size);
    fields.Optional("rotation", &ParticleSystem::rotation);
    fields.Optional("spin", &ParticleSystem::spin);
    fields.Optional("colors", &ParticleSystem::colors);
    fields.Optional("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Optional("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Optional("gravity", &ParticleSystem::gravity);
    fields.Optional("drag", &ParticleSystem::drag);
    fields.Optional("stretch", &ParticleSystem::stretch);
}

void ParticleSystem::OnCreate() {
    // Seeds are handed out in the order in which systems are created.
    _random = RandomGenerator(Service<ParticleSeeds>().generator.Next());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Application::Current().On(FramePhase::Present).Add(this, &ParticleSystem::Simulate);
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Application::Current().On(FramePhase::Present).RemoveAll(this);
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (const auto& system : object().GetComponentsInChildren<ParticleSystem>()) {
        // A looping system that is already emitting is left alone, so playing it again does not
        // repeat its burst. One that does not loop starts its cycle over, and its living particles
        // stay.
        if (!system->_isEmitting || !system->loop) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : object().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : object().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Begin() {
    _isEmitting = _isBurstDue = true;
    _cycleTime = _owedParticles = 0;
    // Otherwise the first particles in world space would be strewn along the way from where the
    // object was when it last played.
    _lastPosition.reset();
}

void ParticleSystem::Simulate() {
    const float seconds = Time::Delta() * playbackSpeed;
    // `EmitFor` divides by `seconds`, so a paused frame must not get there.
    if (seconds <= 0 || !isPlaying()) return;
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the moving, because `Emit` already moves a new particle by its own age.
    if (_isEmitting) EmitFor(seconds);
    // Must follow `EmitFor`, which needs the position of the frame before.
    _lastPosition = object().precisePosition();
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // The clamp lets strong drag stop a particle but not turn it round: a drag of 2 over 0.6
    // seconds would give a factor of -0.2. Gravity acts in the space that the particle lives in,
    // so for local particles it turns with the object.
    particle.velocity = (particle.velocity + gravity * seconds) * std::max(1 - drag * seconds, 0.0f);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

// Each particle is born at its own moment within the frame, so a fast emitter leaves an even trail.
void ParticleSystem::EmitFor(float seconds) {
    // The burst is spent even while `enableEmission` is off; it is not saved for later.
    const int burstNow = std::exchange(_isBurstDue, false) ? burst : 0;
    if (enableEmission) {
        for (int i = 0; i < burstNow; ++i) Emit(1, 0);
        _owedParticles += rate * seconds;
        while (_owedParticles >= 1) {
            // At a rate of 100 and a frame of 0.025 seconds, 2.5 particles are owed. The first is
            // 0.015 seconds old and born at 0.4 of the frame, the second 0.005 seconds old and
            // born at 0.8. The half that is left carries over to the next frame.
            const float age = --_owedParticles / rate;
            Emit(1 - age / seconds, age);
        }
    }
    _cycleTime += seconds;
    if (_cycleTime < duration) return;
    // What the frame ran past `duration` is dropped, so a cycle lasts a whole number of frames.
    // The next burst comes with the next frame; without `loop`, emission ends here and the
    // particles live on.
    _cycleTime = 0;
    _isEmitting = _isBurstDue = loop;
}

void ParticleSystem::Emit(float frameFraction, float age) {
    // A particle refused here is not made up for later, as the caller has already counted it.
    if (particleCount() >= maxParticles) return;
    const Vec3 direction = DrawDirection();
    // Braces fix the order of the draws. Another order, or one draw more, changes everything that
    // the same seed gives afterwards.
    const Vec3 inBox{DrawFrom({-0.5f, 0.5f}), DrawFrom({-0.5f, 0.5f}), DrawFrom({-0.5f, 0.5f})};
    Particle particle{
        .position = box * inBox + direction * DrawFrom({0, radius}),
        .velocity = direction * DrawFrom(speed),
        .color = colors.empty() ? WHITE : colors[_random.Range(0, static_cast<int>(colors.size()))],
        .size = DrawFrom(size),
        .rotation = DrawFrom(rotation),
        .spin = DrawFrom(spin),
        .age = 0,
        .lifetime = DrawFrom(lifetime),
    };
    if (space == Space::world) {
        // The birthplace lies between the object's last position and its present one, by
        // `frameFraction`; on the first frame both are the same. The basis brings the object's
        // turn and scale into the offset and the velocity, which from here on no longer follow the
        // object.
        const PreciseVec3 now = object().precisePosition();
        const Mat3 basis(object().WorldMatrix());
        particle.position =
            glm::mix(_lastPosition.value_or(now), now, frameFraction) + PreciseVec3(basis * Vec3(particle.position));
        particle.velocity = basis * particle.velocity;
    }
    Move(particle, age);
    _particles.push_back(particle);
}

// Evenly over the cap of the sphere that `spread` cuts off.
Vec3 ParticleSystem::DrawDirection() {
    // Equal heights of a sphere have equal areas, so an even draw along z is even over the
    // surface. A spread of 0 gives straight ahead, 90 the front half, and 180 the range from -1 to
    // 1, the whole sphere.
    const float along = DrawFrom({std::cos(glm::radians(spread)), 1});
    const float around = DrawFrom({0, 2 * PI});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return {across * std::cos(around), across * std::sin(around), along};
}

void ParticleSystem::Draw(DrawList& list) {
    const Material* drawnWith = GivenMaterial(0);
    if (_particles.empty() || !drawnWith) return;

    const Mat4 matrix = object().WorldMatrix(list.origin());
    const bool isLocal = space == Space::local;
    const Object& camera = list.camera().object();
    const Vec3 right = camera.right();
    const Vec3 up = camera.up();
    // Sizes follow the object's x scale alone, so uneven scaling does not distort the pictures.
    const float scale = glm::length(Vec3(matrix[0]));

    _vertices.clear();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * sizeOverLife.Evaluate(life) * scale / 2;
        // World positions are taken relative to the list's origin before they are narrowed to
        // floats, which keeps them exact far from the world's center.
        const Vec3 center =
            isLocal ? Vec3(matrix * Vec4(particle.position, 1)) : Vec3(particle.position - list.origin());

        // World velocities got the object's turn and scale at birth; local ones get them here.
        const Vec3 travel = (isLocal ? Mat3(matrix) * particle.velocity : particle.velocity) * stretch;
        // Motion towards the camera or away from it adds no length.
        const Vec2 streak(glm::dot(travel, right), glm::dot(travel, up));
        const float angle = stretch > 0 ? std::atan2(streak.y, streak.x) : glm::radians(particle.rotation);
        const Vec3 along = right * std::cos(angle) + up * std::sin(angle);
        const Vec3 across = up * std::cos(angle) - right * std::sin(angle);
        // Half the streak on each side: a particle of size 1 that crosses the view at 4 units a
        // second with a stretch of 0.5 has a streak of 2, and is 3 long and 1 wide.
        AddQuad(_vertices, center, along * (half + glm::length(streak) / 2), across * half,
                PackedColor::From(particle.color * colorOverLife.Evaluate(life)));
    }
    list.AddQuads(Vec3(matrix[3]), _vertices, *drawnWith);
}

}  // namespace engine
