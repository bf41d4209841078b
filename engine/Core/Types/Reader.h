#pragma once

#include "engine/Core/Types/Type.h"

#include <unordered_map>

namespace Engine {

/// How a record is read. Names match in any case in every mode.
enum class EJsonMode {
    Lenient,  ///< An unknown name is ignored; an absent member keeps its value.
    Strict,   ///< An unknown name fails.
    Defaults, ///< An absent member takes its declared default, or else zero, false or empty.
    Content,  ///< As `Strict`, and a number for an enum must be one of its members.
};

/// What a `Ref` field or a search is after.
struct Wanted {
    const std::type_info& type;
    bool (*accepts)(const Object&);

    template <class T> static Wanted Of() {
        return {typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

/// Turns `Ref` fields into paths and back. The content system is the one that knows how.
class ReferenceResolver : public Object {
public:
    static void Install(ReferenceResolver& resolver);
    static ReferenceResolver& Installed();

    /// What `holder` means by `reference`. Throws `DataError` when that is nothing, or not what is wanted.
    virtual Object& Resolve(const Json& reference, Wanted wanted, const Object* holder) = 0;
    virtual Json PathTo(const Object& target, const Object* holder) = 0;
};

/// The context in which values are read.
struct Reader {
    EJsonMode mode = EJsonMode::Lenient;
    const Object* holder = nullptr; ///< The component or asset from which paths start.

    /// Reads the members of a map into the fields of `record`, which is exactly a `type`.
    void ReadFields(const Type& type, void* record, const Json& from) const;
    /// The same for an object, which is told afterwards.
    void ReadFields(Object& object, const Json& from) const;
    /// Makes the `base` that the map's "type" member names (without one, `base` itself) and reads the rest into it.
    std::unique_ptr<Object> ReadNew(const Type& base, const Json& from) const;
    /// The class that `ReadNew` would make; takes the "type" member out of the map.
    static const Type& TakeType(const Type& base, Json& map);
};

/// The context in which values are written.
struct Writer {
    const Object* holder = nullptr;

    Json WriteFields(const Type& type, const void* record) const;
    Json WriteFields(const Object& object) const;
    /// With a "type" member first, unless the object is exactly a `base`.
    Json WriteWithType(const Type& base, const Object& object) const;
};

/// The context in which values are copied: references to what is copied along turn to the copies.
class Cloner {
public:
    void Pair(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }
    /// The copy of `original`, or null when it has none.
    Object* CopyOf(const Object* original) const;

    void CopyFields(const Type& type, void* to, const void* from) const;
    /// Both are of the same type; `to` is told afterwards.
    void CopyFields(Object& to, const Object& from) const;
    std::unique_ptr<Object> CopyNew(const Object& from) const;

private:
    std::unordered_map<const Object*, Object*> _copies;
};

}
