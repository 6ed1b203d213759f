#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/content/Blueprint.h"

namespace engine {

// Makes trees of objects that are not in the scene yet, from content or by copying. No component is created here.
class TreeBuilder {
public:
    static std::unique_ptr<Object> NewObject(std::string name);
    static std::unique_ptr<Object> Copy(const Object& original);

    // The objects and components of a description, named by its key, with their fields still unread.
    std::unique_ptr<Object> Build(const Value& description);

    // Reads the fields of all that was built, once everything that they may refer to is in place.
    void ReadFields();

private:
    static std::unique_ptr<Object> CopyShape(const Object& original, CopyMap& copies);
    static void CopyFields(const Object& original, Object& copy, const CopyMap& copies);

    std::unique_ptr<Object> Build(const Blueprint& blueprint, int parentLayer);
    void AddComponent(Object& object, const Value& fields);

    std::vector<std::pair<Component*, Value>> _unread;
    std::vector<Object*> _numbered;
};

}  // namespace engine
