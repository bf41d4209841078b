#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Velmor::Core {

/// A list that keeps the order of `Less`, and among equals the order of insertion. Do not change what an element is
/// sorted by while it is inside.
template <class T, class Less = std::less<>> class SortedList {
public:
    explicit SortedList(Less comparer = {}) : _comparer(std::move(comparer)) {}

    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(index); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    void AddSorted(T item) {
        const auto place = std::upper_bound(_list.begin(), _list.end(), item, _comparer);
        _list.insert(place, std::move(item));
    }

    /// The position of the first element that is `==` to `item`.
    std::optional<int> Find(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? std::nullopt : std::optional<int>(found - begin());
    }

    /// False when it was not there.
    bool Remove(const T& item) {
        const std::optional<int> index = Find(item);
        if (index) RemoveAt(*index);
        return index.has_value();
    }

    void RemoveAt(int index) { _list.erase(_list.begin() + index); }
    void Clear() { _list.clear(); }

private:
    std::vector<T> _list;
    Less _comparer;
};

}
