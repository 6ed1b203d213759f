/*
 * Builds a tree of menus from slash-separated paths, draws one level of it on each Update and runs
 * the item that is pressed. `_currentMenu` holds the level on show; null means closed, with a
 * single button that opens the root. The current menu sits in the `ActiveMenu` service, and
 * `instance()` makes one on demand. Entries live in std::list, so parent pointers, `_currentMenu`
 * and the item pointers given to callers stay valid while neighbouring entries come and go.
 */
#include "platform/developer/DebugMenu.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/device/storage/Preferences.h"
#include "engine/gui/Gui.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Application.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(DebugMenu);

namespace {

// Below the game's own buttons, as a share of the screen.
constexpr float CLOSED_MENU_TOP = 0.5f;

struct ActiveMenu {
    Ref<DebugMenu> _instance;
};

template <class Entry>
Entry* Named(std::list<Entry>& entries, const std::string& name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

// Goes by address, not by name. `gone` dangles afterwards.
template <class Entry>
void Erase(std::list<Entry>& entries, const Entry* gone) {
    entries.remove_if([gone](const Entry& entry) { return &entry == gone; });
}

bool Button(const std::string& text) {
    return Gui::Button(text, Screen::Size() * Vec2(DebugMenu::MIN_BUTTON_WIDTH, DebugMenu::BUTTON_HEIGHT));
}

std::string AntiAliasingText() {
    return fmt::format("Anti-Aliasing ({}x)", RenderSettings::Instance().antiAliasing);
}

void CycleAntiAliasing(DebugMenu::MenuItem& item) {
    int& samples = RenderSettings::Instance().antiAliasing;
    // Steps through 0, 2, 4, 8 and back to 0; any other value also goes to 0.
    samples = samples == 0 ? 2 : samples == 2 || samples == 4 ? 2 * samples : 0;
    // Only the label follows the setting. The name keeps the text from OnCreate, so the item's
    // path stays the same.
    item.label = AntiAliasingText();
}

}  // namespace

// The handlers are copied, since one may remove its own item.
void DebugMenu::MenuItem::Invoke() {
    // With both handlers set, only the one that takes the item runs.
    if (const auto withName = handlerWithName) {
        withName(*this);
    } else if (const auto plain = handler) {
        plain();
    }
}

DebugMenu& DebugMenu::instance() {
    if (!isInstanced()) {
        const Ref<Object> object = Object::Create("DebugMenu");
        object->KeepAcrossScenes();
        object->AddComponent<DebugMenu>();
    }
    // Relies on AddComponent having run OnCreate, which fills the slot.
    return *Service<ActiveMenu>()._instance;
}

bool DebugMenu::isInstanced() {
    return static_cast<bool>(Service<ActiveMenu>()._instance);
}

void DebugMenu::OnCreate() {
    // Items that were added to the older menu are not carried over.
    if (const Ref<DebugMenu> older = std::exchange(Service<ActiveMenu>()._instance, *this)) older->Destroy();
    AddMenuItem("Veltro/Quality Settings/" + AntiAliasingText(), CycleAntiAliasing);
    AddMenuItem("Veltro/Reload scene", [] { Application::Current().Restart(); });
    AddMenuItem("Veltro/Delete Prefbox/Yes I'm sure", Preferences::DeleteAll);
}

DebugMenu::MenuItem* DebugMenu::AddMenuItem(const std::string& path, std::function<void()> handler,
                                            std::function<void(MenuItem&)> handlerWithName) {
    const std::vector<std::string> parts = Split(path, '/');
    Menu* menu = &_root;
    // All parts but the last name submenus, made where they are missing: "Veltro/Reload scene"
    // gives the menu "Veltro" and, in it, the item "Reload scene".
    for (const std::string& part : std::span(parts).first(parts.size() - 1)) {
        Menu* existing = Named(menu->subMenus, part);
        menu = existing ? existing : &menu->subMenus.emplace_back(Menu{{part, menu}});
    }
    if (Named(menu->menuItems, parts.back())) {
        Log::Error("DebugMenu cannot add '{}' as it already is added", path);
        return nullptr;
    }
    return &menu->menuItems.emplace_back(
        MenuItem{{parts.back(), menu}, std::move(handler), std::move(handlerWithName)});
}

void DebugMenu::RemoveMenuItem(const MenuItem& item) {
    // Read before the erase, which destroys `item`.
    Menu* menu = item.parent;
    Erase(menu->menuItems, &item);
    // Climbs for as long as the menu is empty, and stops at the root, which has no parent. If the
    // level on show is about to go, its parent is shown instead, or `_currentMenu` would point at
    // a destroyed menu.
    while (menu->parent && menu->menuItems.empty() && menu->subMenus.empty()) {
        Menu* const emptied = std::exchange(menu, menu->parent);
        if (_currentMenu == emptied) _currentMenu = menu;
        Erase(menu->subMenus, emptied);
    }
}

void DebugMenu::RemoveMenuItem(std::string_view path) {
    const std::vector<std::string> parts = Split(path, '/');
    Menu* menu = &_root;
    for (const std::string& part : std::span(parts).first(parts.size() - 1)) {
        menu = Named(menu->subMenus, part);
        if (!menu) return Log::Error("DebugMenu.RemoveMenuItem: Invalid Path. Submenu not found: {}", part);
    }
    const MenuItem* item = Named(menu->menuItems, parts.back());
    if (!item) return Log::Error("DebugMenu.RemoveMenuItem: Invalid Path. Item not found: {}", parts.back());
    RemoveMenuItem(*item);
}

void DebugMenu::Update() {
    if (_currentMenu) return ShowMenu(*_currentMenu);
    Gui::Space(CLOSED_MENU_TOP * Screen::Size().y);
    if (Button(_root.name)) _currentMenu = &_root;
}

// The chosen item runs last, because it may change the tree.
void DebugMenu::ShowMenu(Menu& menu) {
    Gui::Label(menu.text());
    for (Menu& subMenu : menu.subMenus) {
        // Takes effect on the next Update; the rest of this level is still drawn now.
        if (Button("> " + subMenu.text())) _currentMenu = &subMenu;
    }
    MenuItem* chosen = nullptr;
    for (MenuItem& item : menu.menuItems) {
        if (Button(item.text())) chosen = &item;
    }
    // The root's parent is null, so going back from it closes the menu.
    if (Button(menu.parent ? "< Back" : "< Close")) _currentMenu = menu.parent;
    if (chosen) chosen->Invoke();
}

}  // namespace dashmere
