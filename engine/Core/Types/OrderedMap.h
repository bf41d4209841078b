#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps insertion order. Look-ups are linear, and inserting moves the entries.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// The value, or null.
    const Value* Find(const auto& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The value, added at the end if it was not there.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool erase(const auto& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}
