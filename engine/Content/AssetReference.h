#pragma once

#include "engine/Content/Content.h"

namespace Engine {

/// A field that names an asset or a template by its path and, unlike a `Ref`, does not load it until asked.
/// Content that names a path which does not exist is an error.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    /// The path; empty when it names nothing.
    const std::string& Key() const { return _key; }
    bool IsEmpty() const { return _key.empty(); }

    void Read(const Json& from, const Reader& reader);
    Json Write() const { return IsEmpty() ? Json() : Json(_key); }
    bool operator==(const AssetReference&) const = default;

private:
    std::string _key;
};

/// `T` is a class of asset, or `Entity` for a template.
template <class T> class AssetReferenceOf : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// Blocks. Empty when it names nothing.
    Ref<T> Load() const {
        if (IsEmpty()) return {};
        if constexpr (std::same_as<T, Entity>)
            return Content::LoadTemplate(Key());
        else
            return Content::Load<T>(Key());
    }
};

}
