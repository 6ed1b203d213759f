/*
 * Does the work behind the field templates that needs no template. A `FieldList` filled by one
 * `Describe` call is used to read fields from a map, to copy them from the list of another
 * instance, or to deliver a single message. References are resolved by searching the object tree
 * upwards from the holder, or by loading a prefab's template.
 */
#include "engine/scene/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/content/Prefabs.h"

namespace engine {

void FieldList::Add(const Field& field) {
    // A list made for a message collects no fields, so the same `Describe` function can serve both
    // purposes.
    if (_message.empty()) _fields.push_back(field);
}

void FieldList::Read(const Value& map, Object* holder) const {
    for (const Value& entry : map.entries()) {
        const auto field = std::ranges::find(_fields, entry.key(), &Field::name);
        if (field == _fields.end()) entry.Fail(fmt::format("is not a field of {}", map.key()));
        // A known key whose value tests false is accepted, but leaves the field as it was.
        if (entry) field->read(field->address, entry, holder);
    }
    for (const Field& field : _fields) {
        if (field.isRequired) map.Required(field.name);
    }
}

void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const {
    // Fields are paired by position alone. Both lists must come from the same `Describe`, and it
    // must list the same fields in the same order for every instance, or a copy function would get
    // the address of another field.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].copy(_fields[i].address, original._fields[i].address, copies);
    }
}

const MessageArgument* FieldList::TakeMessage(std::string_view name) {
    // The argument is handed out once. If a class and its base both list the message, only the one
    // listed first receives it.
    return name == _message ? std::exchange(_argument, nullptr) : nullptr;
}

namespace detail {
namespace {

// The first object at or below `scope` from which the path leads somewhere, and where it leads.
Ref<Object> FindAnywhere(const Object& scope, std::string_view path) {
    Ref<Object> found;
    scope.Visit([&](Object& start) {
        if (!found) found = start.Find(path);
    });
    return found;
}

// A path starts at the nearest of the holder and its ancestors that has the path's first name as a child, or bears it.
// One that begins with "**/" may start at any depth below that object.
Ref<Object> LookUp(Object& holder, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (Ref<Object> scope = holder; scope; scope = scope->parent()) {
        if (path.starts_with("**/")) {
            if (Ref<Object> found = FindAnywhere(*scope, path.substr(first.size() + 1))) return found;
        }
        // The nearest scope that knows the first name decides, even when the rest of the path
        // leads nowhere; ancestors further up are then not tried.
        if (scope->Find(first)) return scope->Find(path);
        // The scope's own name gives way to a dot, so from an object called "Body" the path
        // "Body/Title" becomes "./Title", and "Body" alone becomes ".".
        if (scope->name() == first) return scope->Find(fmt::format(".{}", path.substr(first.size())));
    }
    return nullptr;
}

Ref<Object> Referent(const Value& value, Object* holder) {
    if (value.isMap()) {
        const std::string& prefab = value.Required("prefab").AsText();
        // Tested before loading, so that the error points at the reference rather than at the
        // missing file.
        if (!Prefabs::Exists(prefab)) value.Fail(fmt::format("there is no prefab \"{}\"", prefab));
        return Prefabs::Load(prefab);
    }
    // Without a holder there is nowhere to search from, so a reference by name fails, while one to
    // a prefab still works.
    Ref<Object> found = holder ? LookUp(*holder, value.AsText()) : nullptr;
    if (!found) value.Fail(fmt::format("there is no object \"{}\"", value.AsText()));
    return found;
}

}  // namespace

void ReadPlain(bool& field, const Value& value) {
    field = value.AsBool();
}

void ReadPlain(int& field, const Value& value) {
    field = value.AsInt();
}

void ReadPlain(float& field, const Value& value) {
    field = value.AsFloat();
}

void ReadPlain(double& field, const Value& value) {
    field = value.AsDouble();
}

void ReadPlain(std::string& field, const Value& value) {
    field = value.AsText();
}

void ReadPlain(Vec2& field, const Value& value) {
    field = value.AsVec2();
}

void ReadPlain(Vec3& field, const Value& value) {
    field = value.AsVec3();
}

void ReadPlain(Vec4& field, const Value& value) {
    field = value.AsVec4();
}

void ReadPlain(Quat& field, const Value& value) {
    field = Euler(value.AsVec3());
}

void ReadPlain(Color& field, const Value& value) {
    field = value.AsColor();
}

void ReadPlain(Rect& field, const Value& value) {
    const Vec4 numbers = value.AsVec4();
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

int ReadEnum(const EnumTable& table, const Value& value) {
    const std::optional<int> number = table.ValueOf(value.AsText(), Case::Exact);
    if (!number) value.Fail(fmt::format("\"{}\" is not one of its values", value.AsText()));
    return *number;
}

void ReadRef(AnyRef& field, const Value& value, Object* holder, const std::type_info& type, bool (*fits)(Tracked&)) {
    const Ref<Object> object = Referent(value, holder);
    // The object itself is tried before its components, and the first component that fits wins. As
    // `ReadField` passes a `dynamic_cast` for `fits`, a reference to a base class accepts derived
    // ones.
    if (fits(*object)) {
        field = object;
        return;
    }
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (fits(*component)) {
            field = component;
            return;
        }
    }
    value.Fail(fmt::format("\"{}\" has no {}", object->name(), TypeName(type)));
}

void CopyRef(AnyRef& field, const AnyRef& original, const CopyMap& copies) {
    // A target inside the copied tree is replaced by its twin, such as a panel's reference to its
    // own label. A target outside the tree stays shared with the original.
    const auto copy = copies.find(original.target());
    field = copy == copies.end() ? original : AnyRef(copy->second);
}

}  // namespace detail
}  // namespace engine
