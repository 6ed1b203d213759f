/*
 * Turns layer names and numbers from the content into checked layer numbers and bit masks.
 */
#include "engine/scene/LayerMask.h"

#include <cctype>

#include "engine/assets/Content.h"

namespace engine {

int LayerNumber(std::string_view name) {
    const Value number = Content::Instance().Document("content/layers.yaml")[name];
    return number ? number.AsInt() : -1;
}

int ReadLayer(const Value& value) {
    const std::string& text = value.AsText();
    // Only digits make a number, so "3" is layer 3 while "-1" is looked up as a name.
    const bool isNumber = text.find_first_not_of("0123456789") == std::string::npos;
    const int layer = isNumber ? value.AsInt() : LayerNumber(text);
    if (layer < 0 || layer >= LAYER_COUNT) value.Fail("there is no layer \"" + text + "\"");
    return layer;
}

LayerMask LayerMask::FromContent(const Value& value) {
    // The excepted layers are read as a mask of their own and every bit is flipped, so excepting
    // an empty list selects all.
    if (value.isMap()) return {~FromContent(value.Required("except")).bits};
    LayerMask mask{0};
    for (const Value& layer : value.items()) mask.bits |= Only(ReadLayer(layer)).bits;
    return mask;
}

}  // namespace engine
