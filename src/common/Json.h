#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dashmere {

// A JSON value that came from outside. What is missing, or of another kind than asked for, reads as nothing.
class Json {
public:
    // Throws `std::invalid_argument` for a text that is not JSON.
    static Json Parse(std::string_view text);

    // The text of an object whose values are all texts.
    static std::string Write(const std::map<std::string, std::string>& object);

    bool isObject() const;
    bool Has(std::string_view key) const;

    std::optional<std::string> Text(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<Json> Object(std::string_view key) const;
    std::optional<std::vector<Json>> List(std::string_view key) const;

private:
    struct Node;

    explicit Json(Node node);

    std::shared_ptr<const Node> _node;
};

}  // namespace dashmere
