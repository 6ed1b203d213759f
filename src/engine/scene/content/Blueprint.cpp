/*
 * Flattens a content description into a tree of blueprints. Parameters are filled in first; then
 * the prefab it uses, its model and its own entries are laid over the same blueprint in that
 * order, so that what comes later overrides what came before. Children and nested prefabs go
 * through the same steps recursively. The values stay unparsed here, and mistakes are reported
 * through the `Value` that holds them.
 */
#include "engine/scene/content/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Content.h"
#include "engine/assets/Model.h"

namespace engine {
namespace {

// Counts nested uses, not names. The outermost use has depth 0 and each prefab's document is
// applied one deeper, so 33 uses inside one another pass and the next one fails.
constexpr int DEEPEST_USE = 32;

constexpr std::pair<std::string_view, Value Blueprint::*> PROPERTIES[] = {
    {"position", &Blueprint::position}, {"rotation", &Blueprint::rotation}, {"scale", &Blueprint::scale},
    {"active", &Blueprint::active},     {"layer", &Blueprint::layer},       {"tag", &Blueprint::tag},
};

void Apply(Blueprint& blueprint, const Value& description, int depth);

bool IsParameter(const Value& value) {
    if (!value.isText()) return false;
    const std::string& text = value.AsText();
    // "$size" is a parameter, while "$" and "$5" stay plain text. The size is tested before
    // `text[1]` is read, and the cast keeps a negative `char` out of `isalpha`, where it would be
    // undefined.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

bool AsksForRemoval(const Value& value) {
    return value.isText() && value.AsText() == "remove";
}

// The entries of `base`, with those of `changes` in their place or after them.
std::vector<Value> Overlay(const Value& base, const Value& changes) {
    std::vector<Value> entries(base.entries().begin(), base.entries().end());
    for (const Value& change : changes.entries()) {
        const auto existing = std::ranges::find(entries, change.key(), &Value::key);
        if (existing == entries.end()) {
            // The order of `base` is kept: {a: 1, b: 2} with {b: 3, c: 4} gives a: 1, b: 3, c: 4.
            // A change that tests false leaves an existing entry alone, but is still added when
            // its key is new.
            entries.push_back(change);
        } else if (change) {
            *existing = change;
        }
    }
    return entries;
}

Value Substitute(const Value& value, const std::vector<Value>& arguments) {
    if (IsParameter(value)) {
        const auto argument = std::ranges::find(arguments, value.AsText().substr(1), &Value::key);
        if (argument == arguments.end()) value.Fail(fmt::format("{} is not among the params", value.AsText()));
        // The argument takes over the key of the place it fills: with `size` at 2, `scale: $size`
        // becomes `scale: 2`. Under its own key it would be taken for an entry called `size`. What
        // is inserted is not searched for further parameters.
        return argument->Named(value.key());
    }
    if (!value.isList() && !value.isMap()) return value;

    std::vector<Value> items;
    for (const Value& item : value.isList() ? value.items() : value.entries())
        items.push_back(Substitute(item, arguments));
    return value.WithItems(std::move(items));
}

// A description with its `$parameters` filled in from `with`, or else from the defaults in its `params`.
Value WithArguments(const Value& description, const Value& with) {
    const Value parameters = description["params"];
    for (const Value& argument : with.entries()) {
        if (std::ranges::count(parameters.entries(), argument.key(), &Value::key) == 0) {
            argument.Fail("is not a parameter of that prefab");
        }
    }
    // Without `params` nothing is substituted, and text that looks like a parameter stays as it
    // is.
    return parameters ? Substitute(description, Overlay(parameters, with)) : description;
}

void ApplyPrefab(Blueprint& blueprint, const Value& use, const Value& with, int depth) {
    if (depth > DEEPEST_USE) use.Fail("the prefab uses itself");
    const std::string path = PrefabPath(use.AsText());
    if (!Content::Instance().Exists(path)) use.Fail(fmt::format("there is no prefab \"{}\"", use.AsText()));
    // The prefab is worked into the caller's blueprint itself, which is why the caller must do
    // this before applying its own entries.
    Apply(blueprint, WithArguments(Content::Instance().Document(path), with), depth + 1);
}

void ApplyComponent(Blueprint& blueprint, const Value& fields) {
    const auto existing = std::ranges::find(blueprint.components, fields.key(), &Value::key);
    if (AsksForRemoval(fields)) {
        if (existing != blueprint.components.end()) blueprint.components.erase(existing);
    } else if (existing == blueprint.components.end()) {
        blueprint.components.push_back(fields);
    } else if (fields) {
        *existing = fields.WithItems(Overlay(*existing, fields));
    }
}

// Searches depth first, a child's whole subtree before its next sibling, and returns the object
// that holds the first match. The name of `tree` itself is not considered.
Blueprint* ParentOf(Blueprint& tree, std::string_view name) {
    for (Blueprint& child : tree.children) {
        if (child.name == name) return &tree;
        if (Blueprint* parent = ParentOf(child, name)) return parent;
    }
    return nullptr;
}

// A key such as "Body/Title" reaches into children that are there already, and "**/Title" to any depth.
void ApplyChild(Blueprint& parent, std::string_view path, const Value& description, int depth) {
    if (constexpr std::string_view ANY_DEPTH = "**/"; path.starts_with(ANY_DEPTH)) {
        path.remove_prefix(ANY_DEPTH.size());
        Blueprint* holder = ParentOf(parent, path.substr(0, path.find('/')));
        if (!holder) description.Fail(fmt::format("there is no \"{}\" below", path));
        return ApplyChild(*holder, path, description, depth);
    }
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto existing = std::ranges::find(parent.children, name, &Blueprint::name);
    const bool exists = existing != parent.children.end();

    if (slash != std::string_view::npos) {
        if (!exists) description.Fail(fmt::format("there is no child \"{}\"", name));
        ApplyChild(*existing, path.substr(slash + 1), description, depth);
    } else if (AsksForRemoval(description)) {
        if (exists) parent.children.erase(existing);
    } else {
        // Only the last name of a path can create a child. The names before it must exist already,
        // so a mistyped path fails instead of growing a new branch.
        Apply(exists ? *existing : parent.children.emplace_back(Blueprint{.name = std::string(name)}), description,
              depth);
    }
}

void ApplyProperty(Blueprint& blueprint, const Value& entry) {
    for (const auto& [key, property] : PROPERTIES) {
        if (key != entry.key()) continue;
        // A known key whose value tests false keeps what a prefab or model has set.
        if (entry) blueprint.*property = entry;
        return;
    }
    entry.Fail("is not something that an object has");
}

void Apply(Blueprint& blueprint, const Value& description, int depth) {
    // These two come first wherever they stand in the description, because the entries below may
    // override, reach into or remove what they bring.
    if (const Value use = description["use"]) ApplyPrefab(blueprint, use, description["with"], depth);
    if (const Value model = description["model"]) Apply(blueprint, LoadNamed(model, Model::Load).AsPrefab(), depth);

    for (const Value& entry : description.entries()) {
        const std::string& key = entry.key();
        if (key == "components") {
            for (const Value& component : entry.entries()) ApplyComponent(blueprint, component);
        } else if (key == "children") {
            for (const Value& child : entry.entries()) ApplyChild(blueprint, child.key(), child, depth);
        } else if (key != "use" && key != "model" && key != "with" && key != "params") {
            ApplyProperty(blueprint, entry);
        }
    }
}

}  // namespace

Blueprint Blueprint::From(const Value& description) {
    Blueprint blueprint{.name = description.key()};
    // No arguments are given at the top, so the parameters of the description itself take their
    // defaults.
    Apply(blueprint, WithArguments(description, {}), 0);
    return blueprint;
}

std::string PrefabPath(std::string_view name) {
    constexpr std::string_view FOLDER = "Prefabs/";
    return fmt::format("content/prefabs/{}.yaml", name.starts_with(FOLDER) ? name.substr(FOLDER.size()) : name);
}

}  // namespace engine
