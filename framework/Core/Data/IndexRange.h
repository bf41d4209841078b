#pragma once

namespace Velmor::Core {

/// The indices from `Start` up to, but not including, `End`.
struct IndexRange {
    constexpr bool Contains(int index) const { return Start <= index && index < End; }
    bool operator==(const IndexRange&) const = default;

    int Start = 0;
    int End = 0;
};

}
