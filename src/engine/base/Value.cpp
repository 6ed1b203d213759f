/*
 * Turns YAML into a tree of immutable, shared nodes and reads typed values out of it. Parsing
 * copies the YAML library's tree into nodes that carry their key, source and line, while counting
 * what is made against a limit set by the file's size. Scalars stay text until an accessor
 * converts them, so a wrong type is noticed only when the value is read. The accessors report
 * trouble through `Fail`, which builds the message from the node's place and key.
 */
#include "engine/base/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <unordered_set>

namespace engine {

struct Value::Node {
    enum class Kind { Nothing, Text, List, Map };

    Kind kind = Kind::Nothing;
    std::string text;
    // Holds a list's items or a map's entries; a map has no index, so its entries are searched in
    // order.
    std::vector<Value> items;
    // Shared by a list's items, which take the list's key: a long key over a long list would be copied for each.
    std::shared_ptr<const std::string> key;
    // Null for a value that a program made up, whose errors then name no file or line.
    std::shared_ptr<const std::string> source;
    int line = 0;
};

// Aliases may repeat what a file holds, but not make it much larger: ten levels of nine aliases each would be a
// billion values, and each alias of a long text copies it. So a file may make at most this many values and bytes of
// its texts and keys for each of its bytes. Without aliases it makes at most about two.
constexpr std::size_t MOST_MADE_PER_BYTE = 4;

class YamlReader {
public:
    YamlReader(const std::string& yaml, const std::string& source)
        : _source(std::make_shared<const std::string>(source)),
          _bytes(yaml.size()),
          _mostMade(MOST_MADE_PER_BYTE * (_bytes + 1)) {}

    // A list's items take the list's key, so that an error in one still names the field.
    Value Read(const YAML::Node& yaml, const std::shared_ptr<const std::string>& key, int line) {
        using Kind = Value::Node::Kind;
        // Each amount is counted before it is built, so the limit stops the reading before a large
        // copy is made.
        Make(1);
        Value::Node node{.key = key, .source = _source, .line = line};
        if (yaml.IsScalar()) {
            Make(yaml.Scalar().size());
            node.kind = Kind::Text;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(Read(item, key, LineOf(item)));
        } else if (yaml.IsMap()) {
            node.kind = Kind::Map;
            node.items = ReadEntries(yaml);
        }
        return Value(std::move(node));
    }

private:
    // The YAML library counts lines from 0.
    static int LineOf(const YAML::Node& yaml) { return yaml.Mark().line + 1; }

    std::vector<Value> ReadEntries(const YAML::Node& map) {
        std::vector<Value> entries;
        // The views point into key strings that the entries own through shared pointers, so they
        // stay valid when an entry moves or the vector grows.
        std::unordered_set<std::string_view> keys;
        for (const auto& pair : map) {
            Make(pair.first.Scalar().size());
            Value entry =
                Read(pair.second, std::make_shared<const std::string>(pair.first.Scalar()), LineOf(pair.first));
            if (!keys.insert(entry.key()).second) entry.Fail("is given twice");
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    void Make(std::size_t amount) {
        _made += amount;
        if (_made > _mostMade) {
            throw ContentError(
                fmt::format("{}: its aliases repeat too much: a file of {} bytes may make {} values and bytes of text",
                            *_source, _bytes, _mostMade));
        }
    }

    std::shared_ptr<const std::string> _source;
    std::size_t _bytes;
    // An empty file may still make 4, and one of 100 bytes 404.
    std::size_t _mostMade;
    std::size_t _made = 0;
};

namespace {

template <class Number, class... Base>
bool ReadWhole(std::string_view text, Number& number, Base... base) {
    // The number must fill the text: "12px" stops at the p and is refused, as are an empty text,
    // leading blanks and a number out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <int SIZE>
glm::vec<SIZE, float> ReadVector(const Value& value) {
    if (!value.isList() || value.items().size() != SIZE) value.Fail(fmt::format("must be a list of {} numbers", SIZE));
    glm::vec<SIZE, float> vector{};
    for (int i = 0; i < SIZE; ++i) vector[i] = value.items()[i].AsFloat();
    return vector;
}

}  // namespace

Value::Value(Node node) : _node(std::make_shared<const Node>(std::move(node))) {}

Value Value::Parse(const std::string& yaml, const std::string& source) {
    try {
        // The reader lives for this one call, so each parse starts with a fresh count. A
        // `ContentError` from it passes the handler below unchanged.
        return YamlReader(yaml, source).Read(YAML::Load(yaml), nullptr, 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", source, error.mark.line + 1, error.msg));
    }
}

Value Value::Text(std::string text) {
    return Value(Node{.kind = Node::Kind::Text, .text = std::move(text)});
}

Value Value::List(std::vector<Value> items) {
    return Value(Node{.kind = Node::Kind::List, .items = std::move(items)});
}

Value Value::Map(std::vector<Value> entries) {
    return Value(Node{.kind = Node::Kind::Map, .items = std::move(entries)});
}

Value Value::Named(std::string key) const {
    // Only this node is copied. Its items are shared with the original, which keeps its own key.
    Node copy = node();
    copy.key = std::make_shared<const std::string>(std::move(key));
    return Value(std::move(copy));
}

Value Value::WithItems(std::vector<Value> items) const {
    const Node& self = node();
    return Value(Node{self.kind, {}, std::move(items), self.key, self.source, self.line});
}

// A default value has no node and reads this empty one instead, so the accessors need no test for
// null.
const Value::Node& Value::node() const {
    static const Node nothing;
    return _node ? *_node : nothing;
}

Value::operator bool() const {
    return node().kind != Node::Kind::Nothing;
}

bool Value::isText() const {
    return node().kind == Node::Kind::Text;
}

bool Value::isList() const {
    return node().kind == Node::Kind::List;
}

bool Value::isMap() const {
    return node().kind == Node::Kind::Map;
}

const std::string& Value::key() const {
    static const std::string none;
    return node().key ? *node().key : none;
}

std::span<const Value> Value::items() const {
    // Nothing passes as an empty list, so an optional field can be looped over without a test. The
    // span points into the node and is valid only while some copy of the value holds it.
    if (*this && !isList()) Fail("must be a list");
    return node().items;
}

std::span<const Value> Value::entries() const {
    if (*this && !isMap()) Fail("must be a map");
    return node().items;
}

Value Value::operator[](std::string_view key) const {
    // Nothing has no entries, so lookups can be chained through a missing map; a text or a list
    // fails here.
    for (const Value& entry : entries()) {
        if (entry.key() == key) return entry;
    }
    return {};
}

Value Value::Required(std::string_view key) const {
    Value entry = (*this)[key];
    // A key written without a value reads as nothing, and so counts as lacking.
    if (!entry) Fail(fmt::format("lacks \"{}\"", key));
    return entry;
}

const std::string& Value::AsText() const {
    if (!isText()) Fail("must be a text");
    return node().text;
}

bool Value::AsBool() const {
    // Lists, maps and nothing have an empty text and fail here too. The spelling is exact: "True"
    // is refused.
    if (node().text != "true" && node().text != "false") Fail("must be true or false");
    return node().text == "true";
}

int Value::AsInt() const {
    int number = 0;
    if (!ReadWhole(node().text, number)) Fail("must be a whole number");
    return number;
}

double Value::AsDouble() const {
    double number = 0;
    if (!ReadWhole(node().text, number)) Fail("must be a number");
    return number;
}

Vec2 Value::AsVec2() const {
    return ReadVector<2>(*this);
}

Vec3 Value::AsVec3() const {
    return ReadVector<3>(*this);
}

Vec4 Value::AsVec4() const {
    return ReadVector<4>(*this);
}

Color Value::AsColor() const {
    if (isList()) {
        // Three numbers get an alpha of 1. Any other count goes to `AsVec4`, which refuses all but
        // four.
        const Vec4 channels = items().size() == 3 ? Vec4(AsVec3(), 1) : AsVec4();
        return {channels.r, channels.g, channels.b, channels.a};
    }
    const std::string_view text = node().text;
    std::uint32_t bits = 0;
    // The sizes count the "#", leaving six or eight digits, which fit in 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) || !ReadWhole(text.substr(1), bits, 16)) {
        Fail("must be a colour such as \"#FFC931\"");
    }
    // With eight digits the last two are alpha: "#FFC93180" shifts down to FFC931, and 0x80 gives
    // 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

void Value::Fail(std::string_view problem) const {
    const Node& self = node();
    // A full message reads like "hero.yaml:12: speed: must be a number"; the place or the key
    // drops out when there is none.
    const std::string place = self.source ? fmt::format("{}:{}: ", *self.source, self.line) : "";
    throw ContentError(fmt::format("{}{}{}{}", place, key(), key().empty() ? "" : ": ", problem));
}

}  // namespace engine
