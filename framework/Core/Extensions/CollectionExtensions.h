#pragma once

#include "engine/Core/Objects/Ref.h"
#include "framework/Core/Utility/ListUtility.h"

/// Searches by equality, in which an empty reference matches nothing, not even another.
namespace Velmor::Core::CollectionExtensions {

namespace Detail {

bool IsAbsent(const auto&) {
    return false;
}

template <class T> bool IsAbsent(const Engine::Ref<T>& reference) {
    return !reference;
}

}

/// -1 when it is not there.
int IndexOf(const auto& list, const auto& match) {
    const auto isMatch = [&](const auto& element) { return !Detail::IsAbsent(element) && element == match; };
    return ListUtility::TryFindIndex(list, isMatch).value_or(-1);
}

bool Contains(const auto& list, const auto& match) {
    return IndexOf(list, match) >= 0;
}

}
