/*
 * Builds and copies object trees in two passes, because a field may refer to any object or
 * component of its tree. Building creates everything and queues the unread fields, which
 * `ReadFields` then resolves. Copying first duplicates the shape while recording each original's
 * twin, then copies the fields with the help of that record.
 */
#include "engine/scene/content/TreeBuilder.h"

#include "engine/scene/LayerMask.h"

namespace engine {
namespace {

// Keys are unique, so content tells namesakes apart by a suffix that the game never sees: "Coin#2".
std::string WithoutNumber(const std::string& key) {
    return key.substr(0, key.find('#'));
}

// One number for all three axes, two for something flat, or three.
Vec3 ReadScale(const Value& value) {
    if (value.isText()) return Vec3(value.AsFloat());
    // A flat scale gets 1 for its depth, so [2, 3] becomes (2, 3, 1); the missing part of a
    // position is 0 instead.
    return value.items().size() == 2 ? Vec3(value.AsVec2(), 1) : value.AsVec3();
}

Vec3 ReadPosition(const Value& value) {
    return value.items().size() == 2 ? Vec3(value.AsVec2(), 0) : value.AsVec3();
}

// Three angles, or the x, y, z and w of a quaternion.
Quat ReadRotation(const Value& value) {
    if (value.items().size() != 4) return Euler(value.AsVec3());
    const Vec4 parts = value.AsVec4();
    // The constructor takes w first, whereas content puts it last: [0, 0, 0, 1] becomes w = 1 with
    // x, y and z at 0, which is no rotation.
    return {parts.w, parts.x, parts.y, parts.z};
}

Value WithoutEntry(const Value& map, std::string_view key) {
    std::vector<Value> entries;
    for (const Value& entry : map.entries()) {
        if (entry.key() != key) entries.push_back(entry);
    }
    return map.WithItems(std::move(entries));
}

}  // namespace

std::unique_ptr<Object> TreeBuilder::NewObject(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

std::unique_ptr<Object> TreeBuilder::Copy(const Object& original) {
    CopyMap copies;
    std::unique_ptr<Object> copy = CopyShape(original, copies);
    // Must wait until the whole shape exists: a reference to a twin not yet in `copies` would keep
    // pointing into the original tree.
    CopyFields(original, *copy, copies);
    return copy;
}

std::unique_ptr<Object> TreeBuilder::CopyShape(const Object& original, CopyMap& copies) {
    std::unique_ptr<Object> copy = NewObject(original._name);
    copies[&original] = copy.get();
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->SetLocalPose(original.localPosition(), original._localRotation, original._localScale);

    for (const auto& component : original._components) {
        // Components and children are added in the original's order, since `CopyFields` matches
        // them by index.
        Component& twin = copy->Attach(*component->_type);
        twin._enabled = component->_enabled;
        copies[component.get()] = &twin;
    }
    for (const auto& child : original._children) copy->Adopt(CopyShape(*child, copies));
    return copy;
}

void TreeBuilder::CopyFields(const Object& original, Object& copy, const CopyMap& copies) {
    for (std::size_t i = 0; i < original._components.size(); ++i) {
        copy._components[i]->ListFields().CopyFrom(original._components[i]->ListFields(), copies);
    }
    for (int i = 0; i < original.childCount(); ++i) CopyFields(original.child(i), copy.child(i), copies);
}

std::unique_ptr<Object> TreeBuilder::Build(const Value& description) {
    // The root has no parent to take a layer from, so it falls back to layer 0.
    return Build(Blueprint::From(description), 0);
}

std::unique_ptr<Object> TreeBuilder::Build(const Blueprint& blueprint, int parentLayer) {
    std::unique_ptr<Object> object = NewObject(blueprint.name);
    // The full name stays on the object for now, so that references can tell "Coin#2" from "Coin"
    // while fields are being read.
    if (blueprint.name != WithoutNumber(blueprint.name)) _numbered.push_back(object.get());

    // Set before the children are built, as they inherit it: under a parent on layer 5, a child
    // without a layer of its own gets 5 and passes it on.
    object->_layer = blueprint.layer ? ReadLayer(blueprint.layer) : parentLayer;
    if (blueprint.tag) object->_tag = blueprint.tag.AsText();
    if (blueprint.active) object->_activeSelf = blueprint.active.AsBool();
    if (blueprint.position) object->SetLocalPosition(ReadPosition(blueprint.position));
    if (blueprint.rotation) object->SetLocalRotation(ReadRotation(blueprint.rotation));
    if (blueprint.scale) object->SetLocalScale(ReadScale(blueprint.scale));

    for (const Value& fields : blueprint.components) AddComponent(*object, fields);
    for (const Blueprint& child : blueprint.children) object->Adopt(Build(child, object->_layer));
    return object;
}

void TreeBuilder::AddComponent(Object& object, const Value& fields) {
    // A numbered key lets an object have several components of one type, although the keys of the
    // map are unique.
    const ComponentType* type = ComponentType::Named(WithoutNumber(fields.key()));
    if (!type) fields.Fail("is not a component");
    Component& component = object.Attach(*type);
    if (const Value enabled = fields["enabled"]) component._enabled = enabled.AsBool();
    // `enabled` belongs to every component and is no listed field, so `FieldList::Read` would
    // refuse it as unknown.
    _unread.emplace_back(&component, WithoutEntry(fields, "enabled"));
}

void TreeBuilder::ReadFields() {
    // The queue holds plain pointers, so the tree that `Build` returned must still be alive here.
    // It is emptied as it is taken, and a second call finds nothing to do.
    for (const auto& [component, fields] : std::exchange(_unread, {}))
        component->ListFields().Read(fields, component->_object);
    // Only after all fields are read, because the lookup of references compares these names.
    for (Object* object : std::exchange(_numbered, {})) object->_name = WithoutNumber(object->_name);
}

}  // namespace engine
