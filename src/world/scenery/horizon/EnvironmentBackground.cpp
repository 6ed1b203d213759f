/*
 * Keeps two strips of scenery, monuments and backdrop, moving past the camera. ResetBackground
 * refills both from templates, MoveSceneObject on each piece does the drifting, and a routine
 * sends pieces beyond the right limit back to the left one. Each strip's nextSpawnIndex tells
 * which piece is switched on next.
 */
#include "world/scenery/horizon/EnvironmentBackground.h"

#include <utility>

#include "core/camera/CharacterCamera.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "world/scenery/horizon/MoveSceneObject.h"

namespace dashmere {
namespace {

// A piece can drift past rightLimit for up to this long before it is taken back.
constexpr float SECONDS_BETWEEN_CHECKS = 2;
// Must match the number of starting places in ResetBackdrop. With fewer pieces the index would
// wrap and move one that was already placed.
constexpr int PIECES_IN_VIEW = 3;

}  // namespace

ENGINE_COMPONENT(EnvironmentBackground);

void EnvironmentBackground::Describe(engine::Fields<EnvironmentBackground>& fields) {
    fields.Required("leftLimit", &EnvironmentBackground::leftLimit);
    fields.Required("rightLimit", &EnvironmentBackground::rightLimit);
}

// Late, and by where the camera is about to be, or the horizon would shake by a frame's travel.
void EnvironmentBackground::LateUpdate() {
    const CharacterCamera& camera = CharacterCamera::Instance();
    object().SetPrecisePosition({0, 0, camera.enabled() ? camera.position.z : camera.object().precisePosition().z});
}

void EnvironmentBackground::ResetBackground(const Objects& monuments, const Objects& backgrounds) {
    ResetMonuments(monuments);
    ResetBackdrop(backgrounds);
}

void EnvironmentBackground::ResetMonuments(const Objects& templates) {
    Refill(_monuments, templates);
    // An empty strip has no next piece, and Advance would divide by zero.
    if (templates.empty()) return;

    const int drawn = engine::Random::Range(0, _monuments.size() - 1);
    // Refill leaves nextSpawnIndex alone, so it still holds the index from before. Drawing it
    // again moves on by one, which with a single template wraps back to 0.
    const bool isRepeat = drawn == _monuments.nextSpawnIndex;
    _monuments.nextSpawnIndex = drawn;
    if (isRepeat) _monuments.Advance();
    _monuments.next().SetActive(true);
}

void EnvironmentBackground::ResetBackdrop(const Objects& templates) {
    if (std::ssize(templates) < PIECES_IN_VIEW) {
        Refill(_backdrop, {});
        engine::Log::Warning("You need to have more then two background element to make it work!");
        return;
    }
    Refill(_backdrop, templates);
    _backdrop.nextSpawnIndex = engine::Random::Range(0, _backdrop.size() - 1);
    // Fills the view from the start instead of waiting for pieces to drift in: limits of -300 and
    // 200 give x of -99, 0 and 100.
    for (const float x : {leftLimit * 0.33f, 0.0f, rightLimit * 0.5f}) {
        _backdrop.Advance();
        _backdrop.next().SetActive(true);
        _backdrop.next().SetLocalPosition({x, 0, 0});
    }
}

void EnvironmentBackground::Refill(Strip& strip, const Objects& templates) {
    for (const auto& element : std::exchange(strip.elements, {})) element->Destroy();
    for (const auto& original : templates) {
        const engine::Ref<engine::Object> element = original->Instantiate(object());
        element->SetActive(false);
        element->SetLocalPose({leftLimit, 0, 0}, engine::NO_ROTATION, element->localScale());
        strip.elements.push_back(element);
    }
}

engine::Routine EnvironmentBackground::KeepStripsGoing() {
    while (true) {
        Recycle(_monuments);
        Recycle(_backdrop);
        co_await engine::Seconds(SECONDS_BETWEEN_CHECKS);
    }
}

void EnvironmentBackground::Recycle(Strip& strip) const {
    for (const auto& element : strip.elements) {
        if (element->localPosition().x <= rightLimit) continue;
        // Off comes before on because next() can be this same piece, as in a strip of one, which
        // must end up active.
        element->SetActive(false);
        element->SetLocalPosition({leftLimit, 0, 0});
        // Hides the piece at its old size until MoveSceneObject scales it for its new place.
        element->GetComponent<MoveSceneObject>()->model->SetLocalScale(engine::Vec3(0));
        strip.next().SetActive(true);
        strip.Advance();
    }
}

}  // namespace dashmere
