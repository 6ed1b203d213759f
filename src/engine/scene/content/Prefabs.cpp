/*
 * Turns prefab files and inline descriptions into placed trees: the builder makes all objects,
 * then reads their fields, and then the scene takes over the tree. Loaded templates are
 * remembered, while trees built from a description are not.
 */
#include "engine/scene/content/Prefabs.h"

#include <map>

#include "engine/assets/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/TreeBuilder.h"

namespace engine {
namespace {

struct LoadedPrefabs {
    std::map<std::string, Ref<Object>> byPath;
};

}  // namespace

bool Prefabs::Exists(std::string_view name) {
    return Content::Instance().Exists(PrefabPath(name));
}

Ref<Object> Prefabs::Load(std::string_view name) {
    const std::string path = PrefabPath(name);
    // Keyed by path, so a name with or without "Prefabs/" shares one entry. Reading the fields may
    // load other prefabs into the map; a `std::map` keeps this reference valid meanwhile.
    Ref<Object>& loaded = Service<LoadedPrefabs>().byPath[path];
    if (loaded) return loaded;

    // "Popups/SettingsPopup" gives "SettingsPopup". Without a slash, `npos + 1` wraps to 0 and the
    // whole name is kept.
    const std::string objectName(name.substr(name.rfind('/') + 1));
    TreeBuilder builder;
    std::unique_ptr<Object> tree = builder.Build(Content::Instance().Document(path).Named(objectName));

    // Known before its fields are read, because they may lead back to it.
    loaded = *tree;
    builder.ReadFields();
    return Scene::Current().Place(std::move(tree), *Scene::Current()._prefabHolder);
}

Ref<Object> Prefabs::Build(const Value& description, const Ref<Object>& parent) {
    TreeBuilder builder;
    std::unique_ptr<Object> tree = builder.Build(description);
    builder.ReadFields();
    return Scene::Current().Place(std::move(tree), parent);
}

}  // namespace engine
