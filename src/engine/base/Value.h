#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/Maths.h"

namespace engine {

// Content that is missing or malformed. The message names the file, the line and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of a content file: nothing, a text, a list, or a map that keeps its order. It never changes, is cheap to
// copy, and remembers where it was written, so that whoever reads it can fail with a useful `ContentError`.
class Value {
public:
    Value() = default;

    // Reads YAML. `source` is what errors call the text.
    static Value Parse(const std::string& yaml, const std::string& source);

    // For content that a program makes up. A map's entries are values that have been `Named`.
    static Value Text(std::string text);
    static Value List(std::vector<Value> items);
    static Value Map(std::vector<Value> entries);
    Value Named(std::string key) const;

    // This list or map with other items, still at its place in its file.
    Value WithItems(std::vector<Value> items) const;

    explicit operator bool() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    // The key of this value in the map that holds it.
    const std::string& key() const;

    // A list's items or a map's entries; none for nothing.
    std::span<const Value> items() const;
    std::span<const Value> entries() const;

    // A map's entry, or nothing.
    Value operator[](std::string_view key) const;
    Value Required(std::string_view key) const;

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;

    // "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
    Color AsColor() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;
    friend class YamlReader;

    explicit Value(Node node);
    const Node& node() const;

    std::shared_ptr<const Node> _node;
};

}  // namespace engine
