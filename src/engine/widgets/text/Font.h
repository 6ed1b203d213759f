#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace engine {

class Material;
class Typeface;

// A typeface and the size that `MakePixelPerfect` gives it: content/fonts/<name>.yaml.
class Font {
public:
    // Shared by all who ask. Throws `ContentError`.
    static std::shared_ptr<Font> Load(const std::string& name);
    static std::shared_ptr<Font> FromContent(const Value& name) { return Load(name.AsText()); }
    static std::shared_ptr<Font> Default() { return Load("Default"); }

    Typeface& typeface() const { return *Effective()._typeface; }
    float size() const { return Effective()._size; }

    // While it is set, that font is drawn wherever this one is named.
    std::shared_ptr<Font> replacement() const { return _replacement.lock(); }
    void SetReplacement(const std::shared_ptr<Font>& replacement) { _replacement = replacement; }

private:
    const Font& Effective() const;

    std::shared_ptr<Typeface> _typeface;
    float _size = 0;
    std::weak_ptr<Font> _replacement;
};

}  // namespace engine
