#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <vector>

/// Searches and copies of lists. A predicate or selector is anything that `std::invoke` takes.
namespace Velmor::Core::ListUtility {

/// `list` is a pointer or an optional.
bool IsNullOrEmpty(const auto& list) {
    return !list || std::ranges::empty(*list);
}

bool Any(const auto& list, auto predicate) {
    return std::ranges::any_of(list, predicate);
}

bool All(const auto& list, auto predicate) {
    return std::ranges::all_of(list, predicate);
}

/// The position of the first element that passes `test`, a predicate, or that equals it.
template <class List, class Test> std::optional<int> TryFindIndex(const List& list, const Test& test) {
    auto found = std::ranges::end(list);
    if constexpr (std::predicate<const Test&, std::ranges::range_reference_t<const List>>)
        found = std::ranges::find_if(list, std::cref(test));
    else
        found = std::find(std::ranges::begin(list), found, test);
    if (found == std::ranges::end(list)) return std::nullopt;
    return static_cast<int>(std::distance(std::ranges::begin(list), found));
}

/// The first element that passes, in its place in the list; null when none does.
auto* TryFind(auto& list, auto predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

/// The position of the last element that passes.
std::optional<int> LastIndex(const auto& list, auto predicate) {
    for (int index = static_cast<int>(std::ranges::size(list)) - 1; index >= 0; --index)
        if (std::invoke(predicate, list[index])) return index;
    return std::nullopt;
}

/// That element, in its place in the list; null when none passes.
auto* Last(auto& list, auto predicate) {
    const std::optional<int> index = LastIndex(list, predicate);
    return index ? &list[*index] : nullptr;
}

/// The elements of any range, after whatever `output` holds.
template <std::ranges::input_range Range, class T = std::ranges::range_value_t<Range>>
std::vector<T> ToList(Range&& range, std::vector<T> output = {}) {
    std::ranges::copy(range, std::back_inserter(output));
    return output;
}

auto FindAll(const auto& list, auto predicate) {
    return ToList(list | std::views::filter(predicate));
}

/// What `selector` makes of each element that passes.
auto SelectIf(const auto& list, auto predicate, auto selector) {
    return ToList(list | std::views::filter(predicate) | std::views::transform(selector));
}

}
