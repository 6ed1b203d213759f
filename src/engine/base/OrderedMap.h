#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in the order in which its keys were first added. Adding or removing an entry moves the others,
// so pointers and references to values do not last.
template <class Key, class T>
class OrderedMap {
public:
    using value_type = std::pair<Key, T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // The key's value, or null.
    const T* Find(const auto& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    T* Find(const auto& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    T ValueOr(const auto& key, T fallback) const {
        const T* value = Find(key);
        return value ? *value : fallback;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }

    const T& at(const auto& key) const {
        if (const T* value = Find(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }

    T& operator[](const Key& key) {
        const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
        if (isNew) _entries.emplace_back(key, T{});
        return _entries[position->second].second;
    }

    // Says whether the key was there.
    bool erase(const auto& key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) return false;
        const std::size_t erased = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(erased));
        for (auto& [other, position] : _positions) {
            if (position > erased) --position;
        }
        return true;
    }

    void clear() { *this = OrderedMap(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::map<Key, std::size_t, std::less<>> _positions;
};

}  // namespace engine
