#pragma once

#include "engine/Content/Content.h"

namespace Engine {

/// A field that names an asset or a template by its key in the catalogue and, unlike a `Ref`, does not load it until
/// asked. In content, a key that names nothing is an error.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    /// A path or an alias; empty when it names nothing.
    const std::string& Key() const { return _key; }
    bool IsEmpty() const { return _key.empty(); }

    void Read(const Json& from, const Reader& reader) { ReadKey(from, reader, std::nullopt); }
    Json Write() const { return IsEmpty() ? Json() : Json(_key); }
    bool operator==(const AssetReference&) const = default;

protected:
    void ReadKey(const Json& from, const Reader& reader, std::optional<Wanted> wanted);
    Object& LoadAs(Wanted wanted) const;

private:
    std::string _key;
};

/// `T` is a class of asset or, for a template, `Entity` or a component of its root. `Content::LoadEverything` checks
/// it.
template <class T> class AssetReferenceOf : public AssetReference {
public:
    using AssetReference::AssetReference;
    explicit AssetReferenceOf(const AssetReference& any) : AssetReference(any) {}

    /// Blocks, where `Catalogue::Load` does not. Empty when it names nothing.
    Ref<T> Load() const { return IsEmpty() ? nullptr : dynamic_cast<T*>(&LoadAs(Wanted::Of<T>())); }

    void Read(const Json& from, const Reader& reader) { ReadKey(from, reader, Wanted::Of<T>()); }
};

}
