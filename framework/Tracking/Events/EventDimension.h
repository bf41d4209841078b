#pragma once

#include <string>

namespace Velmor::Tracking {

/// Up to three free texts that qualify an event, written {main, hard}.
struct EventDimension {
    static EventDimension Void() { return {"null"}; }

    /// A copy with the text in its first blank slot; an error line and no change when there is none.
    EventDimension Append(const std::string& text) const;
    std::string ToString() const;
    bool IsValid() const { return !Dim1.empty() || !Dim2.empty() || !Dim3.empty(); }

    std::string Dim1;
    std::string Dim2;
    std::string Dim3;
};

}
