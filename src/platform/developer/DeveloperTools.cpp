#include <map>

#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "engine/render/Camera.h"
#include "platform/developer/DebugAids.h"
#include "platform/developer/DebugMenu.h"
#include "platform/developer/TakeScreenshot.h"

namespace dashmere {

using namespace engine;

// The heart of the developer scene. It puts the aids on the game's runner and camera, and fills the menu.
class DeveloperTools final : public Component {
public:
    // An item of the menu. It sends the message to the object; with none, it starts a fresh copy of the object.
    struct Item {
        static void Describe(Fields<Item>& fields) {
            fields.Required("path", &Item::path);
            fields.Required("object", &Item::object);
            fields.Optional("message", &Item::message);
        }

        std::string path;
        Ref<Object> object;
        std::string message;
    };

    static void Describe(Fields<DeveloperTools>& fields) {
        fields.Required("camera", &DeveloperTools::camera);
        fields.Required("items", &DeveloperTools::items);
        fields.Message("TakeTiledScreenshot", &DeveloperTools::TakeTiledScreenshot);
        fields.Message("StopScripts", &DeveloperTools::StopScripts);
    }

private:
    void OnCreate() override {
        Character::Instance().object().AddComponent<CharacterEventsDebug>();
        Object& gameCamera = CharacterCamera::Instance().object();
        gameCamera.AddComponent<HackFix>();
        _screenshots = gameCamera.AddComponent<TakeScreenshot>();
        _screenshots->developerCamera = camera;

        for (const Item& item : items) {
            DebugMenu::instance().AddMenuItem(item.path, [self = Ref<DeveloperTools>(this), item] { self->Run(item); });
        }
    }

    void Run(const Item& item) {
        DebugMenu::instance().Close();
        if (!item.message.empty()) return item.object->Send(item.message);

        Ref<Object>& copy = _running[item.path];
        if (copy) copy->Destroy();
        copy = item.object->Instantiate(item.object->parent());
        copy->SetActive(true);
    }

    void TakeTiledScreenshot() { _screenshots->takeScreenshot = true; }

    void StopScripts() {
        for (const auto& [path, copy] : std::exchange(_running, {})) copy->Destroy();
    }

    Ref<Camera> camera;
    std::vector<Item> items;

    Ref<TakeScreenshot> _screenshots;
    std::map<std::string, Ref<Object>> _running;
};

ENGINE_COMPONENT(DeveloperTools);

}  // namespace dashmere
