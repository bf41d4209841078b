#pragma once

#include <concepts>

namespace Velmor::Core {

/// The base of a struct whose type names something that happened: `struct EarnCoinsSignal : ISignal { int amount; };`.
struct ISignal {};

template <class T>
concept Signal = std::derived_from<T, ISignal>;

}
