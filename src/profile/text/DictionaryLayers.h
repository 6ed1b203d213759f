#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/maths/Random.h"

namespace dashmere {

// One sheet of a stack of look-ups, which can be switched off.
template <class K, class V>
class IDictionaryLayer {
public:
    virtual ~IDictionaryLayer() = default;

    virtual std::optional<V> Lookup(const K& key) const = 0;

    bool active = false;
};

template <class K, class V>
class DictionaryLayer final : public IDictionaryLayer<K, V> {
public:
    explicit DictionaryLayer(engine::OrderedMap<K, V> dictionary) : dictionary(std::move(dictionary)) {}

    std::optional<V> Lookup(const K& key) const override {
        const V* value = dictionary.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    engine::OrderedMap<K, V> dictionary;
};

// Answers with any one of the key's values.
template <class K, class V>
class RandomDictionaryLayer final : public IDictionaryLayer<K, V> {
public:
    explicit RandomDictionaryLayer(engine::OrderedMap<K, std::vector<V>> dictionary)
        : dictionary(std::move(dictionary)) {}

    std::optional<V> Lookup(const K& key) const override {
        const std::vector<V>* values = dictionary.Find(key);
        return values && !values->empty() ? std::optional(engine::Random::Pick(*values)) : std::nullopt;
    }

    engine::OrderedMap<K, std::vector<V>> dictionary;
};

// Asks its active layers, the one added last first.
template <class K, class V>
class DictionaryLayerCollection {
public:
    void Add(std::shared_ptr<IDictionaryLayer<K, V>> layer) { _layers.insert(_layers.begin(), std::move(layer)); }

    // Throws `std::out_of_range` when none has the key.
    V operator[](const K& key) const {
        for (const auto& layer : _layers) {
            if (std::optional<V> value = layer->active ? layer->Lookup(key) : std::nullopt) return std::move(*value);
        }
        throw std::out_of_range(fmt::format("could not find key = {}", key));
    }

private:
    std::vector<std::shared_ptr<IDictionaryLayer<K, V>>> _layers;
};

}  // namespace dashmere
