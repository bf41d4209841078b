#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Engine {

/// A field that holds calls of described methods, chosen in content: what a button does.
///
///     onClick: Settings.Open                  # the method Open of a component of the entity Settings
///     onClick: [.Close, Hint.SetActive(true)] # a method on this entity; one with an argument, which is JSON or a word
class Bindings {
public:
    /// Makes the calls in order, skipping targets that are gone.
    void operator()() const;
    bool IsEmpty() const { return _calls.empty(); }

    void Read(const Json& from, const Reader& reader);
    Json Write(const Writer& writer) const;
    void CopyFrom(const Bindings& other, const Cloner& cloner);

private:
    struct Call {
        Ref<Object> target;
        const Method* method;
        Json argument;
    };

    static Call ReadCall(const Json& from, const Reader& reader);

    std::vector<Call> _calls;
};

}
