/*
 * Reads JSON through a wrapper that keeps the library out of the header. Parse makes a Json for
 * the whole document, and Object and List make further ones for values inside it without copying
 * the tree. The typed getters share one lookup and test the kind before they convert.
 */
#include "common/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/text/Numbers.h"

namespace dashmere {

struct Json::Node {
    // A null value for a key that is not there.
    const nlohmann::json& Member(std::string_view key) const {
        // Static because a reference to it is returned. On a value that is no object the library's
        // find gives end(), so asking a list or a number for a key also leads here.
        static const nlohmann::json MISSING;
        const auto found = value->find(key);
        return found == value->end() ? MISSING : *found;
    }

    // The new pointer shares ownership of the document but points at the inner value, so a member
    // may outlive the Json it was taken from.
    Json Inner(const nlohmann::json& inner) const { return Json(Node{{value, &inner}}); }

    // It keeps the whole document alive.
    std::shared_ptr<const nlohmann::json> value;
};

Json::Json(Node node) : _node(std::make_shared<Node>(std::move(node))) {}

Json Json::Parse(std::string_view text) {
    try {
        return Json(Node{std::make_shared<nlohmann::json>(nlohmann::json::parse(text))});
    } catch (const nlohmann::json::exception& failure) {
        throw std::invalid_argument(failure.what());
    }
}

std::string Json::Write(const std::map<std::string, std::string>& object) {
    // Bytes that are not valid UTF-8 become replacement characters; by default dump would throw on
    // them.
    return nlohmann::json(object).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::isObject() const {
    return _node->value->is_object();
}

bool Json::Has(std::string_view key) const {
    return _node->value->contains(key);
}

std::optional<std::string> Json::Text(std::string_view key) const {
    const nlohmann::json& member = _node->Member(key);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

std::optional<int> Json::Int(std::string_view key) const {
    const nlohmann::json& member = _node->Member(key);
    // Goes through the text because get<int> would narrow a large number silently. A number
    // written as 1.0 is no integer to the library and reads as nothing.
    return member.is_number_integer() ? engine::ParseInt(member.dump()) : std::nullopt;
}

std::optional<bool> Json::Bool(std::string_view key) const {
    const nlohmann::json& member = _node->Member(key);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

std::optional<Json> Json::Object(std::string_view key) const {
    const nlohmann::json& member = _node->Member(key);
    return member.is_object() ? std::optional(_node->Inner(member)) : std::nullopt;
}

std::optional<std::vector<Json>> Json::List(std::string_view key) const {
    const nlohmann::json& member = _node->Member(key);
    if (!member.is_array()) return std::nullopt;
    std::vector<Json> items;
    for (const nlohmann::json& item : member) items.push_back(_node->Inner(item));
    return items;
}

}  // namespace dashmere
