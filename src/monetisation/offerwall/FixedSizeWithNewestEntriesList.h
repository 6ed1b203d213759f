#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/time/DateTime.h"

namespace dashmere {

// A list that makes room for a new value by dropping the one that was added earliest.
template <class T>
class FixedSizeWithNewestEntriesList {
public:
    explicit FixedSizeWithNewestEntriesList(std::size_t maxItems) : MaxItems(maxItems) {}

    void Add(T value) {
        if (!_entries.empty() && _entries.size() >= MaxItems) {
            _entries.erase(std::ranges::min_element(_entries, {}, &Entry::added));
        }
        _entries.push_back({std::move(value), engine::DateTime::Now()});
    }

    // The first that matches, or null.
    template <class Predicate>
    const T* Find(Predicate matches) const {
        const auto found = std::ranges::find_if(_entries, matches, &Entry::value);
        return found == _entries.end() ? nullptr : &found->value;
    }

    std::size_t MaxItems;

private:
    struct Entry {
        T value;
        engine::DateTime added;
    };

    std::vector<Entry> _entries;
};

}  // namespace dashmere
