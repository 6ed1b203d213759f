#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

// Lets content name a component. It stands once, in the component's own source file and namespace.
#define ENGINE_COMPONENT(Type)                 \
    static const bool IS_##Type##_REGISTERED = \
        ::engine::ComponentType::Register(#Type, ::engine::ComponentType::Of<Type>())

namespace engine {

class Component;
class FieldList;
template <class T>
class Fields;

// How to make and describe one class of component.
struct ComponentType {
    std::unique_ptr<Component> (*make)();
    void (*describe)(Component&, FieldList&);
    int creationOrder;

    template <class T>
    static const ComponentType& Of() {
        static constexpr ComponentType TYPE{
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](Component& component, FieldList& list) { Describe(&T::Describe, static_cast<T&>(component), list); },
            T::CREATION_ORDER,
        };
        return TYPE;
    }

    static bool Register(std::string_view name, const ComponentType& type);

    // Null when no component has that name.
    static const ComponentType* Named(std::string_view name);

private:
    // A class with no `Describe` of its own has its base's, which takes the base's fields.
    template <class Owner, class T>
    static void Describe(void (*describe)(Fields<Owner>&), T& component, FieldList& list) {
        Fields<Owner> fields(component, list);
        describe(fields);
    }
};

}  // namespace engine
