/*
 * Runs four small effects of sky and weather. Clouds places copies of a prefab once, at start, and
 * Cloud turns its object to match the main camera each frame. JetPackCloud scrolls a texture, and
 * SnowEffect eases a fall direction towards the device's tilt, which others read through
 * currentAccel.
 */
#include "world/scenery/horizon/Weather.h"

#include <cmath>
#include <memory>

#include "core/Game.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace dashmere {
namespace {

// Faces the way the camera does, while it is in view.
class Cloud final : public engine::Component {
public:
    // Disabling stops Update for clouds out of view, so this relies on the visibility callbacks
    // still reaching a disabled component.
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

private:
    void Update() override {
        // There may be no main camera, in which case the cloud keeps its last rotation.
        if (const engine::Ref<engine::Camera> camera = engine::Camera::Main())
            object().SetRotation(camera->object().rotation());
    }
};

// Scatters clouds in an arch over the start of the track.
class Clouds final : public engine::Component {
public:
    static void Describe(engine::Fields<Clouds>& fields) {
        fields.Required("cloudPrefab", &Clouds::cloudPrefab);
        fields.Optional("skyLength", &Clouds::skyLength);
        fields.Optional("cloudDistance", &Clouds::cloudDistance);
        fields.Optional("numberOfClouds", &Clouds::numberOfClouds);
        fields.Optional("cloudSize", &Clouds::cloudSize);
    }

private:
    // In degrees, to either side of straight up.
    static constexpr float WIDEST_ANGLE = 45;

    void OnStart() override {
        for (int i = 0; i < numberOfClouds; ++i) {
            // Clouds are evenly spaced along the track: by default the fourth, i = 3, lies at 1700
            // * 3 / 10 = 510, and the last at 1530, short of skyLength.
            const engine::Vec3 overhead(0, cloudDistance,
                                        skyLength * static_cast<float>(i) / static_cast<float>(numberOfClouds));
            const engine::Ref<engine::Object> cloud = cloudPrefab->Instantiate();
            // Turning about the forward axis leaves z alone and keeps every cloud cloudDistance
            // from that axis, which makes the arch.
            cloud->SetPosition(engine::AngleAxis(engine::Random::Range(-WIDEST_ANGLE, WIDEST_ANGLE), engine::FORWARD) *
                               overhead);
            cloud->SetLocalScale(engine::Vec3(cloudSize));
        }
    }

    engine::Ref<engine::Object> cloudPrefab;
    float skyLength = 1700;
    float cloudDistance = 200;
    int numberOfClouds = 10;
    float cloudSize = 50;
};

// Scrolls the texture of the jetpack's smoke.
class JetPackCloud final : public engine::Component {
public:
    static void Describe(engine::Fields<JetPackCloud>& fields) {
        fields.Optional("scrollSpeed", &JetPackCloud::scrollSpeed);
        fields.Optional("startOffset", &JetPackCloud::startOffset);
    }

private:
    void OnCreate() override {
        material = GetComponent<engine::Renderer>()->material();
        ScrollTo(startOffset);
    }

    void Update() override {
        // The material itself holds the scroll position. The remainder keeps the offset below 1,
        // so it never grows large enough to lose precision; at 0.5 a second it wraps every two
        // seconds.
        ScrollTo(std::fmod(
            material->GetTextureOffset(engine::Material::MAIN_TEXTURE).x + engine::Time::Delta() * scrollSpeed, 1.0f));
    }

    void ScrollTo(float offset) { material->SetTextureOffset(engine::Material::MAIN_TEXTURE, {offset, 0}); }

    float scrollSpeed = 0.5f;
    float startOffset = 0;
    std::shared_ptr<engine::Material> material;
};

}  // namespace

ENGINE_COMPONENT(Cloud);
ENGINE_COMPONENT(Clouds);
ENGINE_COMPONENT(JetPackCloud);
ENGINE_COMPONENT(SnowEffect);

void SnowEffect::Describe(engine::Fields<SnowEffect>& fields) {
    fields.Optional("particleAnimator", &SnowEffect::particleAnimator);
    fields.Optional("particleRenderer", &SnowEffect::particleRenderer);
}

void SnowEffect::OnStart() {
    // Disabling stops Update but not these subscriptions, so the menu can wake the effect again.
    // In between, _currentAccel keeps its last value.
    Game::Instance().OnIntroRun.Add(this, [this] { SetEnabled(false); });
    Game::Instance().OnStageMenuSequence.Add(this, [this] { SetEnabled(true); });
}

void SnowEffect::Update() {
    const engine::Vec3 tilt = engine::Input::Acceleration();
    // The fixed -1 keeps this vector from ever being zero, so it can be normalised. A sideways
    // tilt of 1 gives a lean of 45 degrees and a length of about 1.41.
    const engine::Vec3 wanted(tilt.x, -1, tilt.z);
    const float share = engine::Time::Delta() * TURN_RATE;
    const engine::Quat turn(glm::normalize(_currentAccel), glm::normalize(wanted));
    const float strength = engine::Lerp(glm::length(_currentAccel), glm::length(wanted), share);
    // Direction and length are eased apart: part of the turn is applied to the unit direction,
    // which then gets the new length. Blending the vectors directly would shorten them midway
    // through a turn.
    _currentAccel = engine::Slerp(engine::NO_ROTATION, turn, share) * glm::normalize(_currentAccel) * strength;
}

}  // namespace dashmere
