/*
 * Gives one lesson when the runner leaves the trigger: any mix of a message, a swipe arrow,
 * permission to use the hoverboard and the end of the tutorial. The arrow is an object below the
 * main camera, found on first use and remembered. A routine turns it, shows it, moves it through
 * one timed stroke and hides it again, while the other effects happen at once.
 */
#include "world/track/TutorialEvent.h"

#include "common/motion/pTween.h"
#include "core/Game.h"
#include "core/RunScreens.h"
#include "core/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/track/Track.h"

namespace dashmere {
namespace {

// In the camera's space.
const engine::Vec3 ARROW_CENTER{0, 0, 20};
const engine::Vec3 OUT_OF_SIGHT{2000, 2000, 0};

constexpr float ARROW_REACH = 5;
constexpr float ARROW_TEXTURE_SCROLL = -0.035f;

// Clears the running state and the pending state on the track, and records the completion in the
// profile.
void EndTutorial() {
    Track& track = Track::Instance();
    track.IsRunningOnTutorialTrack = false;
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track.tutorial = false;
}

// The stroke runs from 5 units behind the centre to 5 beyond it, along the way the arrow points; t
// = 0.5 is the centre itself.
void PlaceArrow(engine::Object& arrow, float t) {
    const engine::Vec3 reach = ARROW_REACH * arrow.up();
    // Asked at each step, so an arrow whose run ends in mid-stroke leaves the view while its tween
    // continues.
    const bool isInRun = Game::Instance().IsInGame.Value();
    arrow.SetLocalPosition(isInRun ? engine::Lerp(ARROW_CENTER - reach, ARROW_CENTER + reach, t) : OUT_OF_SIGHT);
    arrow.GetComponent<engine::Renderer>()->material()->SetTextureOffset(engine::Material::MAIN_TEXTURE,
                                                                         {0, ARROW_TEXTURE_SCROLL * t});
}

void SetShown(engine::Object& arrow, bool shown) {
    arrow.SetActive(shown);
    arrow.GetComponent<engine::Renderer>()->SetEnabled(shown);
}

}  // namespace

ENGINE_COMPONENT(TutorialEvent);

void TutorialEvent::Describe(engine::Fields<TutorialEvent>& fields) {
    fields.Optional("displayText", &TutorialEvent::displayText);
    fields.Optional("text", &TutorialEvent::text);
    fields.Optional("displayMesh", &TutorialEvent::displayMesh);
    fields.Optional("direction", &TutorialEvent::direction);
    fields.Optional("time", &TutorialEvent::time);
    fields.Optional("endTutorial", &TutorialEvent::endTutorial);
    fields.Optional("allowHoverboard", &TutorialEvent::allowHoverboard);
}

void TutorialEvent::OnTriggerExit(engine::Collider& other) {
    // The runner is known by the collider's name here, and leaving a trigger while `stopColliding`
    // is set gives no lesson.
    if (Character::Instance().stopColliding || other.name() != "Character") return;

    if (displayText) RunScreens::Instance().QueueMessage(text);
    if (displayMesh) Start(ShowArrow());
    if (allowHoverboard) Hoverboard::Instance().isAllowed = true;
    if (endTutorial) EndTutorial();
}

engine::Routine TutorialEvent::ShowArrow() {
    // The half turn about the vertical applies first and leaves the arrow's up unchanged;
    // `direction` then tilts it. At 180 the arrow points down, and because `PlaceArrow` follows
    // its up, the stroke runs down as well.
    mesh().SetRotation(engine::AngleAxis(direction, engine::FORWARD) * engine::AngleAxis(180, engine::UP));
    SetShown(mesh(), true);
    // The routine waits here for the whole stroke, so the arrow is not hidden before `time` has
    // passed.
    co_await pTween::To(time, [this](float t) { PlaceArrow(mesh(), t); });
    SetShown(mesh(), false);
}

// The arrow hangs below the game's camera, which is switched off while a screen such as the pause screen covers the
// run.
engine::Object& TutorialEvent::mesh() {
    // The search is repeated until an arrow has been found. It needs a camera with the main tag
    // that has an object named "arrow" below it.
    if (_mesh) return *_mesh;
    for (const engine::Ref<engine::Camera>& camera : engine::Scene::FindAll<engine::Camera>()) {
        if (camera->object().tag() == engine::Camera::MAIN_TAG) _mesh = camera->object().Find("arrow");
    }
    return *_mesh;
}

}  // namespace dashmere
