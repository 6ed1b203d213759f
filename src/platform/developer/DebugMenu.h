#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace dashmere {

// The developers' on-screen menu: a tree of items that are named by paths such as "Camera/Tiled screenshot".
class DebugMenu final : public engine::Component {
public:
    // The least size of a button, as shares of the screen.
    static constexpr float BUTTON_HEIGHT = 0.12f;
    static constexpr float MIN_BUTTON_WIDTH = 0.2f;

    struct Menu;

    // Paths find it by its name; it shows its label, if it has one.
    struct Entry {
        const std::string& text() const { return label ? *label : name; }

        std::string name;
        Menu* parent = nullptr;
        std::optional<std::string> label;
    };

    struct MenuItem : Entry {
        void Invoke();

        std::function<void()> handler;
        std::function<void(MenuItem&)> handlerWithName;
    };

    struct Menu : Entry {
        std::list<Menu> subMenus;
        std::list<MenuItem> menuItems;
    };

    // Makes a menu when there is none. A newer one always replaces an older.
    static DebugMenu& instance();
    static bool isInstanced();

    // The item lasts until it is removed or the menu goes. A path that is taken is an error, and gives null.
    MenuItem* AddMenuItem(const std::string& path, std::function<void()> handler,
                          std::function<void(MenuItem&)> handlerWithName = {});
    MenuItem* AddMenuItem(const std::string& path, std::function<void(MenuItem&)> handlerWithName) {
        return AddMenuItem(path, nullptr, std::move(handlerWithName));
    }

    // The menus that this leaves empty go too.
    void RemoveMenuItem(const MenuItem& item);
    void RemoveMenuItem(std::string_view path);

    void Close() { _currentMenu = nullptr; }

private:
    void OnCreate() override;
    void Update() override;

    void ShowMenu(Menu& menu);

    Menu _root{{"DebugMenu"}};
    Menu* _currentMenu = nullptr;
};

}  // namespace dashmere
