/*
 * Holds the live trees under one active holder and carries them from loading to destruction.
 * Loaded trees are built in an inactive staging object and then move to the holder together, so
 * their components are created as one group. Destruction is queued during the frame and carried
 * out by EndFrame, which afterwards switches to the scene that Load has named, if there is one.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/content/TreeBuilder.h"

namespace engine {
namespace {

// The share of a load's progress that making its objects stands for; the rest is their creation.
constexpr float BUILDING_SHARE = 0.9f;

Value SceneFile(const std::string& name) {
    return Content::Instance().Document("content/scenes/" + name + ".yaml");
}

}  // namespace

Scene::Scene() : _holder(TreeBuilder::NewObject("")), _prefabHolder(TreeBuilder::NewObject("")) {
    _holder->_isHolder = true;
    // Activity spreads down from this flag. The prefab holder keeps it false, so trees adopted
    // there do not become active.
    _holder->_activeInHierarchy = true;
    _prefabHolder->_isHolder = true;
}

Scene::~Scene() = default;

Scene& Scene::Current() {
    return Service<Scene>();
}

void Scene::LoadAdditive(const std::string& name) {
    // The same steps as the asynchronous load, run to the end within this call.
    Routine loading = LoadInSteps(name, std::make_shared<SceneLoad>());
    while (loading.Step()) {
    }
}

std::shared_ptr<const SceneLoad> Scene::LoadAdditiveAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    _loads.push_back(LoadInSteps(name, load));
    return load;
}

void Scene::Load(const std::string& name) {
    _nextScene = name;
}

// Both parameters are taken by value because the coroutine keeps them across its suspensions, when
// the caller's own variables may be gone.
Routine Scene::LoadInSteps(std::string name, std::shared_ptr<SceneLoad> load) {
    const Value objects = SceneFile(name).Required("children");
    const std::unique_ptr<Object> staging = TreeBuilder::NewObject("");
    TreeBuilder builder;
    for (const Value& description : objects.entries()) {
        staging->Adopt(builder.Build(description));
        // Four objects add 0.225 each and reach 0.9; the rest is added once they are placed.
        load->progress += BUILDING_SHARE / static_cast<float>(objects.entries().size());
        co_await NextFrame();
    }
    // Runs when all trees of the file exist.
    builder.ReadFields();
    PlaceChildrenOf(*staging);
    load->progress = 1;
    load->isDone = true;
}

Ref<Object> Scene::FindObject(std::string_view name) {
    Ref<Object> found;
    Current()._holder->Visit(
        [&](Object& object) {
            // The visit cannot stop early, so the test on `found` keeps the first match, parents
            // before children.
            if (!found && !object._isHolder && object.name() == name) found = object;
        },
        Inactive::Skip);
    return found;
}

Object& Scene::HolderFor(const Ref<Object>& parent) const {
    return parent ? *parent : *_holder;
}

Object& Scene::Place(std::unique_ptr<Object> tree, const Ref<Object>& parent) {
    Object& placed = HolderFor(parent).Adopt(std::move(tree));
    placed.RefreshActivity();
    return placed;
}

void Scene::PlaceChildrenOf(Object& staging) {
    std::vector<Component*> affected;
    // One list for all trees lets the creation order hold across the whole file and not just
    // within each tree.
    for (auto& tree : std::exchange(staging._children, {})) _holder->Adopt(std::move(tree)).SpreadActivity(affected);
    Object::ApplyActivity(std::move(affected));
}

void Scene::DestroyLater(std::unique_ptr<Object> tree) {
    _dueObjects.push_back(std::move(tree));
}

void Scene::DestroyLater(Component& component) {
    _dueComponents.emplace_back(component);
}

void Scene::ContinueLoading() {
    std::erase_if(_loads, [](const Routine& load) { return !load; });
    // Steps a copy of the list, because the last step of a load creates components, and their
    // callbacks may add loads to _loads.
    for (Routine load : std::vector(_loads)) load.Step();
}

void Scene::EndFrame() {
    DestroyWhatIsDue();
    if (_nextScene.empty()) return;

    // Taken out before anything is destroyed, so a Load called during the farewells is kept for
    // the end of the next frame.
    const std::string name = std::exchange(_nextScene, {});
    // Unfinished asynchronous loads are dropped, and their isDone stays false.
    _loads.clear();
    for (const Ref<Object>& object : topLevelObjects()) {
        if (!object->_isKeptAcrossScenes) object->Destroy();
    }
    DestroyWhatIsDue();
    LoadAdditive(name);
}

// Nothing is freed until every farewell has run, so those of one frame can still reach each other.
void Scene::DestroyWhatIsDue() {
    std::vector<std::unique_ptr<Object>> finishedObjects;
    std::vector<Ref<Component>> finishedComponents;
    // Farewells may queue more destruction, so this repeats until both queues are empty. Each
    // queue is swapped out before its loop, which leaves callbacks free to add to it.
    while (!_dueObjects.empty() || !_dueComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_dueComponents, {})) {
            component->Finish();
            finishedComponents.push_back(component);
        }
        for (auto& tree : std::exchange(_dueObjects, {})) {
            // The tree is already detached, so this switches off whatever is still active in it
            // before Finish.
            tree->SetActive(false);
            for (const auto& component : tree->GetComponentsInChildren<Component>(Inactive::Include))
                component->Finish();
            finishedObjects.push_back(std::move(tree));
        }
    }
    for (const Ref<Component>& component : finishedComponents) {
        // A component queued twice is already gone at its second entry.
        if (!component) continue;
        std::erase_if(component->object()._components,
                      [gone = component.get()](const auto& own) { return own.get() == gone; });
    }
}

void Scene::Clear() {
    _loads.clear();
    // Farewells may create new top-level objects, hence the repeat. Objects kept across scenes go
    // too.
    do {
        for (const Ref<Object>& object : topLevelObjects()) object->Destroy();
        DestroyWhatIsDue();
    } while (_holder->childCount() > 0);
    _prefabHolder->_children.clear();
}

}  // namespace engine
