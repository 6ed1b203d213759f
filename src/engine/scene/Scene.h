#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/base/Services.h"
#include "engine/scene/Object.h"

namespace engine {

// A scene file that is being loaded, a little in every frame.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

// Owns every object of the running application.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    // Adds the objects of content/scenes/<name>.yaml, all becoming active together.
    void LoadAdditive(const std::string& name);
    std::shared_ptr<const SceneLoad> LoadAdditiveAsync(const std::string& name);

    // At the end of the frame, destroys every object that is not kept across scenes and loads this scene instead.
    void Load(const std::string& name);

    std::vector<Ref<Object>> topLevelObjects() const { return _holder->children(); }

    // The searches see active objects, whether their components are created yet or not. They walk the whole scene,
    // so keep what they find.
    static Ref<Object> FindObject(std::string_view name);

    template <class T>
    static Ref<T> Find() {
        return Current()._holder->GetComponentInChildren<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return Current()._holder->GetComponentsInChildren<T>();
    }

private:
    friend class Application;
    friend class Component;
    friend class Object;
    friend class Prefabs;

    Object& HolderFor(const Ref<Object>& parent) const;
    Object& Place(std::unique_ptr<Object> tree, const Ref<Object>& parent);
    void PlaceChildrenOf(Object& staging);
    Routine LoadInSteps(std::string name, std::shared_ptr<SceneLoad> load);

    void DestroyLater(std::unique_ptr<Object> tree);
    void DestroyLater(Component& component);

    void ContinueLoading();
    void EndFrame();
    void DestroyWhatIsDue();
    void Clear();

    std::unique_ptr<Object> _holder;
    std::unique_ptr<Object> _prefabHolder;
    std::vector<std::unique_ptr<Object>> _dueObjects;
    std::vector<Ref<Component>> _dueComponents;
    std::vector<Routine> _loads;
    std::string _nextScene;
};

namespace detail {
template <class T>
struct SceneInstanceCache {
    Ref<T> instance;
};
}  // namespace detail

// The scene's one `T`, remembered once it is found; empty when there is none. `Instance()` accessors stand on it.
template <class T>
Ref<T> SceneInstance() {
    Ref<T>& instance = Service<detail::SceneInstanceCache<T>>().instance;
    if (!instance) instance = Scene::Find<T>();
    return instance;
}

}  // namespace engine
