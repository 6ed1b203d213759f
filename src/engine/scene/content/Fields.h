#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Message.h"

namespace engine {

class Object;

// For each object and component of a tree that is being copied, its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

// How a type is read from content. `holder` is the object from which references are looked up; it is null for a file
// that is no prefab. Beside the types below, a field may be
//  - a record with a `static void Describe(Fields<T>&)` of its own;
//  - a type with a `static T FromContent(const Value&)`;
//  - a shared asset, `std::shared_ptr<A>`, whose `A::FromContent(const Value&)` returns such a pointer.
template <class T>
void ReadField(T& field, const Value& value, Object* holder);

// Copies a field, pointing the references inside it at the copies of their targets.
template <class T>
void CopyField(T& field, const T& original, const CopyMap& copies);

namespace detail {

template <class T>
void ReadAt(void* address, const Value& value, Object* holder) {
    ReadField(*static_cast<T*>(address), value, holder);
}

template <class T>
void CopyAt(void* address, const void* original, const CopyMap& copies) {
    CopyField(*static_cast<T*>(address), *static_cast<const T*>(original), copies);
}

}  // namespace detail

// What one call of a `Describe` function finds: an instance's fields, or its receiver for one message.
class FieldList {
public:
    struct Field {
        std::string_view name;
        bool isRequired;
        void* address;
        void (*read)(void* address, const Value& value, Object* holder);
        void (*copy)(void* address, const void* original, const CopyMap& copies);
    };

    FieldList() = default;
    FieldList(std::string_view message, const MessageArgument& argument) : _message(message), _argument(&argument) {}

    void Add(const Field& field);

    // Fills the fields from a map. An unknown key, or a required one that is missing, is a `ContentError`.
    void Read(const Value& map, Object* holder) const;
    void CopyFrom(const FieldList& original, const CopyMap& copies) const;

    // The argument, the first time that the message being delivered is asked for by its name; else null.
    const MessageArgument* TakeMessage(std::string_view name);

private:
    std::vector<Field> _fields;
    std::string_view _message;
    const MessageArgument* _argument = nullptr;
};

// The list of what content may set on a `T`, and of the messages that it receives. Listed fields are also the ones
// that a copy of the object gets; all others start at their defaults.
template <class T>
class Fields {
public:
    Fields(T& instance, FieldList& list) : _instance(instance), _list(list) {}

    template <class M, class Class>
    void Required(std::string_view name, M Class::*member) {
        Add(name, true, _instance.*member);
    }

    template <class M, class Class>
    void Optional(std::string_view name, M Class::*member) {
        Add(name, false, _instance.*member);
    }

    // Lists all that a base class lists.
    template <class Base>
    void Inherit() {
        Fields<Base> fields(_instance, _list);
        Base::Describe(fields);
    }

    template <class Result, class Class>
    void Message(std::string_view name, Result (Class::*method)()) {
        if (_list.TakeMessage(name)) (_instance.*method)();
    }

    // The parameter is a `MessageArgument` type, a `std::string_view` or an `Object&`.
    template <class Result, class Class, class Parameter>
    void Message(std::string_view name, Result (Class::*method)(Parameter)) {
        const MessageArgument* argument = _list.TakeMessage(name);
        if (!argument) return;
        using Plain = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<Plain, Object>) {
            (_instance.*method)(*std::get<Ref<Plain>>(*argument));
        } else {
            using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
            (_instance.*method)(std::get<Stored>(*argument));
        }
    }

private:
    template <class M>
    void Add(std::string_view name, bool isRequired, M& field) {
        _list.Add({name, isRequired, &field, &detail::ReadAt<M>, &detail::CopyAt<M>});
    }

    T& _instance;
    FieldList& _list;
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
concept Record = requires(Fields<T>& fields) {
    T::Describe(fields);
};

template <Record T>
FieldList FieldsOf(const T& record) {
    FieldList list;
    Fields<T> fields(const_cast<T&>(record), list);
    T::Describe(fields);
    return list;
}

void ReadPlain(bool& field, const Value& value);
void ReadPlain(int& field, const Value& value);
void ReadPlain(float& field, const Value& value);
void ReadPlain(double& field, const Value& value);
void ReadPlain(std::string& field, const Value& value);
void ReadPlain(Vec2& field, const Value& value);
void ReadPlain(Vec3& field, const Value& value);
void ReadPlain(Vec4& field, const Value& value);
void ReadPlain(Quat& field, const Value& value);  // three angles
void ReadPlain(Color& field, const Value& value);
void ReadPlain(Rect& field, const Value& value);

int ReadEnum(const EnumTable& table, const Value& value);
void ReadRef(AnyRef& field, const Value& value, Object* holder, const std::type_info& type, bool (*fits)(Tracked&));
void CopyRef(AnyRef& field, const AnyRef& original, const CopyMap& copies);

}  // namespace detail

template <class T>
void ReadField(T& field, const Value& value, Object* holder) {
    if constexpr (detail::IS_A<T, Ref>) {
        using Target = std::remove_reference_t<decltype(*field)>;
        detail::ReadRef(field, value, holder, typeid(Target),
                        [](Tracked& candidate) { return dynamic_cast<Target*>(&candidate) != nullptr; });
    } else if constexpr (detail::IS_A<T, std::vector>) {
        field.clear();
        field.resize(value.items().size());
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (value.items()[i]) ReadField(field[i], value.items()[i], holder);
        }
    } else if constexpr (detail::IS_A<T, std::map>) {
        field.clear();
        for (const Value& entry : value.entries()) {
            typename T::key_type key{};
            ReadField(key, Value::Text(entry.key()).Named(value.key()), holder);
            ReadField(field[key], entry, holder);
        }
    } else if constexpr (detail::IS_A<T, std::optional>) {
        field = typename T::value_type{};
        ReadField(*field, value, holder);
    } else if constexpr (detail::IS_A<T, std::shared_ptr>) {
        field = T::element_type::FromContent(value);
    } else if constexpr (NamedEnum<T>) {
        field = static_cast<T>(detail::ReadEnum(detail::EnumTable::Of<T>(), value));
    } else if constexpr (requires { T::FromContent(value); }) {
        field = T::FromContent(value);
    } else if constexpr (detail::Record<T>) {
        detail::FieldsOf(field).Read(value, holder);
    } else {
        detail::ReadPlain(field, value);
    }
}

template <class T>
void CopyField(T& field, const T& original, const CopyMap& copies) {
    if constexpr (detail::IS_A<T, Ref>) {
        detail::CopyRef(field, original, copies);
    } else if constexpr (detail::IS_A<T, std::vector>) {
        field.resize(original.size());
        for (std::size_t i = 0; i < field.size(); ++i) CopyField(field[i], original[i], copies);
    } else if constexpr (detail::IS_A<T, std::map>) {
        field.clear();
        for (const auto& [key, item] : original) CopyField(field[key], item, copies);
    } else if constexpr (detail::IS_A<T, std::optional>) {
        field = original;
        if (original) CopyField(*field, *original, copies);
    } else if constexpr (detail::Record<T>) {
        detail::FieldsOf(field).CopyFrom(detail::FieldsOf(original), copies);
    } else {
        field = original;
    }
}

// Reads a record, a list or any other kind of field from a content file of its own.
template <class T>
T ReadAs(const Value& value) {
    T result{};
    ReadField(result, value, nullptr);
    return result;
}

}  // namespace engine
