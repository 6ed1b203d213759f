#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace dashmere {

// Look-ups in the scene that complain when it is not as the code expects, and a gauge for developers.
class Utils {
public:
    // The scene's one `T`. With none it warns and throws: the scene is broken.
    template <class T>
    static engine::Ref<T> FindObject() {
        const std::vector<engine::Ref<T>> found = engine::Scene::FindAll<T>();
        CheckSingleInstance(typeid(T), found.size());
        return found.front();
    }

    // `FindObject<T>()`, remembered for as long as the object lives: the body of an `Instance()`.
    template <class T>
    static T& FindInstance() {
        engine::Ref<T>& instance = engine::Service<Remembered<T>>().instance;
        if (!instance) instance = FindObject<T>();
        return *instance;
    }

    // The scene's first `T`. With none it warns in the requester's name and gives an empty reference.
    template <class T>
    static engine::Ref<T> FindObject(const engine::Component& requester) {
        engine::Ref<T> found = engine::Scene::Find<T>();
        if (!found) WarnNotFound(typeid(T), requester);
        return found;
    }

    template <class T>
    static engine::Ref<T> FindComponentInParents(const engine::Component& requester) {
        return FindComponentInThisOrParents<T>(requester.object().parent());
    }

    template <class T>
    static engine::Ref<T> FindComponentInThisOrParents(const engine::Ref<engine::Object>& object) {
        return object ? object->GetComponentInParents<T>() : nullptr;
    }

    // As "/A/B"; empty for no object.
    static std::string GetLongName(const engine::Ref<engine::Object>& object);

    template <class T>
    static std::string GetLongNameList(const std::vector<engine::Ref<T>>& components) {
        std::string list;
        for (const auto& component : components) list += (list.empty() ? "" : ", ") + GetLongName(component->object());
        return list;
    }

    // For this frame, a bar across `ratio` of the screen, `offset` rows above the bottom one.
    static void Bar(const std::string& text, float ratio, int offset, engine::Color color);

private:
    template <class T>
    struct Remembered {
        engine::Ref<T> instance;
    };

    static void CheckSingleInstance(const std::type_info& type, std::size_t count);
    static void WarnNotFound(const std::type_info& type, const engine::Component& requester);
};

}  // namespace dashmere
