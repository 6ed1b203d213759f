#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

inline constexpr int LAYER_COUNT = 32;

// The number that content/layers.yaml gives a layer's name, or -1.
int LayerNumber(std::string_view name);

// A layer that content names or numbers.
int ReadLayer(const Value& value);

// A set of layers; all of them unless told otherwise.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    // A list of layers, or `{except: [...]}`.
    static LayerMask FromContent(const Value& value);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < LAYER_COUNT && (bits >> layer & 1); }
};

}  // namespace engine
