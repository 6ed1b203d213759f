/*
 * Offers components for watching and altering a running game: one logs a character's events, one
 * logs its own disabling, and others answer keys or messages by changing the camera, the theme or
 * the background. They work independently and share no state. CharacterEventsDebug and HackFix
 * expect their Character or Camera on the same object.
 */
#include "platform/developer/DebugAids.h"

#include "common/device/DeviceInfo.h"
#include "core/character/Character.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/layout/Anchor.h"
#include "world/scenery/theme/ThemeManager.h"

namespace dashmere {

using namespace engine;

void CharacterEventsDebug::OnCreate() {
    // Dereferenced at once, so the object has to carry a Character already.
    Character& character = *GetComponent<Character>();
    character.OnStumble.Add(this, [](auto type, auto horizontal, auto vertical, const std::string&) {
        Log::Info("Character.OnStumble (stumbleType={}, horizontalHit={}, verticalHit={})", NameOf(type),
                  NameOf(horizontal), NameOf(vertical));
    });
    character.OnCriticalHit.Add(this, [](auto type) { Log::Info("Character.OnCriticalHit (type={})", NameOf(type)); });

    const auto logAs = [this](auto& event, const char* name) {
        // Accepts and ignores whatever arguments come, so one helper serves events of differing
        // signatures. The name points to a literal, which is still valid when the event is raised.
        event.Add(this, [name](auto&&...) { Log::Info("Character.{}", name); });
    };
    logAs(character.OnJump, "OnJump");
    logAs(character.OnLanding, "OnLanding");
    logAs(character.OnHangtime, "OnHangtime");
    logAs(character.OnRoll, "OnRoll");
    logAs(character.OnHitByTrain, "OnHitByTrain");
    logAs(character.OnChangeTrack, "OnChangeTrack");
    logAs(character.OnTutorialMoveBackToCheckPoint, "OnTutorialMoveBackToCheckPoint");
    logAs(character.OnTutorialStartFromCheckPoint, "OnTutorialStartFromCheckPoint");
    logAs(character.OnJumpOverTrain, "OnJumpOverTrain");
}

void HackFix::OnCreate() {
    // Taken before a key can change the mask, so that V has the starting value to go back to.
    originalMask = GetComponent<Camera>()->cullingMask;
}

void HackFix::Update() {
    constexpr int LONE_LAYER = 11;
    if (Input::WasPressed(Key::C)) GetComponent<Camera>()->cullingMask = LayerMask::Only(LONE_LAYER);
    // If both keys are pressed in one frame, this line runs last and the original mask wins.
    if (Input::WasPressed(Key::V)) GetComponent<Camera>()->cullingMask = originalMask;
}

// T dresses the world in the usual theme again.
class ThemeToggler final : public Component {
    void Update() override {
        if (Input::WasPressed(Key::T)) ThemeManager::Instance().SetTheme(&Theme::NORMAL);
    }
};

// Swaps the world for a still picture, to see the menus without it.
class DZDebug final : public Component {
public:
    static void Describe(Fields<DZDebug>& fields) {
        // May be left empty, as OnStart then takes the main camera. The picture is required
        // because OnStart uses it without a check.
        fields.Optional("mainCamera", &DZDebug::mainCamera);
        fields.Required("backgroundTexture", &DZDebug::backgroundTexture);
        fields.Message("DisableCamera", &DZDebug::DisableCamera);
        fields.Message("EnableCamera", &DZDebug::EnableCamera);
    }

    void DisableCamera() { ShowWorld(false); }
    void EnableCamera() { ShowWorld(true); }

private:
    void OnStart() override {
        if (!mainCamera) mainCamera = Camera::Main();
        const bool isTablet = DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad;
        // A tablet gets a factor of 1 both ways, and other devices get 1.0667 for x and 1.2 for y.
        backgroundTexture->GetComponent<Stretch>()->relativeSize = isTablet ? Vec2(1) : Vec2(1.0667f, 1.2f);
    }

    // Sets the picture and the camera to opposite states, so a call leaves one of them enabled. It
    // needs mainCamera, which OnStart fills in if it was left empty.
    void ShowWorld(bool isShown) const {
        backgroundTexture->SetEnabled(!isShown);
        mainCamera->SetEnabled(isShown);
    }

    Ref<Camera> mainCamera;
    Ref<Picture> backgroundTexture;
};

// Tells when its object is switched off: a breakpoint here shows by whom.
class StackTrace final : public Component {
    void OnDisable() override {
        Log::Info("I was disabled!!");
        Log::Info("An editor would pause here, in {}.", object().Path());
    }
};

// Adds no behaviour to its object, though it is registered below like the others.
class DebugTimeControls final : public Component {};

ENGINE_COMPONENT(CharacterEventsDebug);
ENGINE_COMPONENT(HackFix);
ENGINE_COMPONENT(ThemeToggler);
ENGINE_COMPONENT(DZDebug);
ENGINE_COMPONENT(StackTrace);
ENGINE_COMPONENT(DebugTimeControls);

}  // namespace dashmere
