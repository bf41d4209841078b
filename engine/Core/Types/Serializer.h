#pragma once

#include "engine/Core/Math/Color.h"
#include "engine/Core/Math/Math.h"
#include "engine/Core/Types/Enum.h"
#include "engine/Core/Types/OrderedMap.h"
#include "engine/Core/Types/Reader.h"

#include <map>

/// What can be a field, and how it is written:
///
/// - numbers, `bool`, `std::string`; enums with `ENGINE_ENUM`, by name or number
/// - `Vec2`, `Vec3`, `Vec4` as `[x, y, z]`, `{x, y, z}` or one number for all; `Quat` as Euler angles; `Color` as
///   "#RRGGBB[AA]" or `[r, g, b, a]`
/// - records, which are structs with a `Describe`, as maps
/// - `std::optional` (null empties it), `std::vector`, `OrderedMap` and `std::map` (reading replaces all entries)
/// - `Ref<T>`, as a path; `std::unique_ptr<T>` to an `Object`, as a map whose "type" names the class
/// - `Json`, which takes anything, and `RawJson`
/// - any type with members `Read(const Json&[, const Reader&])` and `Json Write([const Writer&]) const`, and, if it
///   holds references, `CopyFrom(const T&, const Cloner&)`
namespace Engine {

template <class T> const Type& TypeOf();
template <class T> struct Serializer;

/// A member that is kept as JSON text, whatever it holds.
struct RawJson {
    std::string text;

    void Read(const Json& from) { text = from.IsNull() ? "" : from.ToString(); }
    Json Write() const { return text.empty() ? Json() : Json::Parse(text); }
};

template <class T> void ReadValue(T& value, const Json& from, const Reader& reader = {}) {
    Serializer<T>::Read(value, from, reader);
}

template <class T> Json WriteValue(const T& value, const Writer& writer = {}) {
    return Serializer<T>::Write(value, writer);
}

template <class T> void CopyValue(T& to, const T& from, const Cloner& cloner) {
    if constexpr (requires { Serializer<T>::Copy(to, from, cloner); })
        Serializer<T>::Copy(to, from, cloner);
    else
        to = from;
}

/// Any value that can be a field, as JSON text.
template <class T> std::string ToJson(const T& value, EJsonLayout layout = EJsonLayout::Compact) {
    return WriteValue(value).ToString(layout);
}

/// Reads JSON text over an existing value. Throws `DataError`, which may leave the value partly read.
template <class T> void ReadJson(T& value, std::string_view text, EJsonMode mode = EJsonMode::Lenient) {
    ReadValue(value, Json::Parse(text), Reader{mode});
}

/// Reads JSON text into a new value. Ask for a `std::optional` to tell "null" from a record of defaults.
template <class T> T FromJson(std::string_view text, EJsonMode mode = EJsonMode::Lenient) {
    T value{};
    ReadJson(value, text, mode);
    return value;
}

template <class T>
concept SelfSerializing = requires(const T& value, const Writer& writer) { value.Write(writer); } ||
                          requires(const T& value) { value.Write(); };

/// A class that is read and written field by field.
template <class T>
concept Record = !SelfSerializing<T> && requires { &T::Describe; };

/// The types whose reading and writing stand in Serializer.cpp.
template <class T>
concept BuiltInValue =
    std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color>;

/// A `Serializer` with its type erased, as a `Field` keeps it.
struct Codec {
    const std::type_info& type;
    void (*read)(void* value, const Json& from, const Reader& reader);
    Json (*write)(const void* value, const Writer& writer);
    void (*copy)(void* to, const void* from, const Cloner& cloner);
    void (*zero)(void* value);
    void* (*create)();
    void (*destroy)(void* value);
};

namespace Detail {

template <class T> void ReadBuiltIn(T& value, const Json& from);
template <class T> Json WriteBuiltIn(const T& value);
void ZeroFields(const Type& type, void* record);

template <class T> struct Erased {
    static void Read(void* value, const Json& from, const Reader& reader) {
        ReadValue(*static_cast<T*>(value), from, reader);
    }
    static Json Write(const void* value, const Writer& writer) {
        return WriteValue(*static_cast<const T*>(value), writer);
    }
    static void Copy(void* to, const void* from, const Cloner& cloner) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    }
    static void Zero(void* value) {
        if constexpr (Record<T>)
            ZeroFields(TypeOf<T>(), value);
        else
            *static_cast<T*>(value) = T();
    }
    static void* Create() { return new T(); }
    static void Destroy(void* value) { std::default_delete<T>()(static_cast<T*>(value)); }
};

template <class Map, class Key> struct MapSerializer {
    static void Read(Map& map, const Json& from, const Reader& reader) {
        map.clear();
        if (from.IsNull()) return;
        for (const auto& [name, value] : from.Members()) {
            Json keyText = name;
            keyText.where = value.where;
            Key key{};
            ReadValue(key, keyText, reader);
            ReadValue(map[key], value, reader);
        }
    }
    static Json Write(const Map& map, const Writer& writer) {
        Json members = Json::Map();
        for (const auto& [key, value] : map) members.Members().push_back({KeyText(key), WriteValue(value, writer)});
        return members;
    }
    static void Copy(Map& to, const Map& from, const Cloner& cloner) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, cloner);
    }
    static std::string KeyText(const Key& key) {
        if constexpr (DescribedEnum<Key>)
            return EnumName(key);
        else
            return WriteValue(key).AsString();
    }
};

}

template <class T>
inline constexpr Codec CodecOf{typeid(T),
                               Detail::Erased<T>::Read,
                               Detail::Erased<T>::Write,
                               Detail::Erased<T>::Copy,
                               Detail::Erased<T>::Zero,
                               Detail::Erased<T>::Create,
                               Detail::Erased<T>::Destroy};

template <BuiltInValue T> struct Serializer<T> {
    static void Read(T& value, const Json& from, const Reader&) { Detail::ReadBuiltIn(value, from); }
    static Json Write(const T& value, const Writer&) { return Detail::WriteBuiltIn(value); }
};

template <DescribedEnum E> struct Serializer<E> {
    static void Read(E& value, const Json& from, const Reader& reader) {
        value = static_cast<E>(DescribeEnum(value).Read(from, reader.mode != EJsonMode::Content));
    }
    static Json Write(E value, const Writer&) { return static_cast<int64_t>(value); }
};

template <Record T> struct Serializer<T> {
    static void Read(T& value, const Json& from, const Reader& reader) {
        if constexpr (std::derived_from<T, Object>)
            reader.ReadFields(value, from);
        else
            reader.ReadFields(TypeOf<T>(), &value, from);
    }
    static Json Write(const T& value, const Writer& writer) {
        if constexpr (std::derived_from<T, Object>)
            return writer.WriteFields(value);
        else
            return writer.WriteFields(TypeOf<T>(), &value);
    }
    static void Copy(T& to, const T& from, const Cloner& cloner) { cloner.CopyFields(TypeOf<T>(), &to, &from); }
};

template <SelfSerializing T> struct Serializer<T> {
    static void Read(T& value, const Json& from, const Reader& reader) {
        if constexpr (requires { value.Read(from, reader); })
            value.Read(from, reader);
        else
            value.Read(from);
    }
    static Json Write(const T& value, const Writer& writer) {
        if constexpr (requires { value.Write(writer); })
            return value.Write(writer);
        else
            return value.Write();
    }
    static void Copy(T& to, const T& from, const Cloner& cloner)
        requires requires { to.CopyFrom(from, cloner); }
    {
        to.CopyFrom(from, cloner);
    }
};

template <class T> struct Serializer<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& from, const Reader& reader) {
        if (from.IsNull()) return value.reset();
        if (!value) value = T();
        ReadValue(*value, from, reader);
    }
    static Json Write(const std::optional<T>& value, const Writer& writer) {
        return value ? WriteValue(*value, writer) : Json();
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Cloner& cloner) {
        if (!from) return to.reset();
        to = T();
        CopyValue(*to, *from, cloner);
    }
};

template <class T> struct Serializer<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& from, const Reader& reader) {
        std::vector<T> items(from.IsNull() ? 0 : from.Items().size());
        for (size_t i = 0; i < items.size(); ++i) {
            T item{};
            ReadValue(item, from.Items()[i], reader);
            items[i] = std::move(item);
        }
        list = std::move(items);
    }
    static Json Write(const std::vector<T>& list, const Writer& writer) {
        Json items = Json::List();
        for (const T& item : list) items.Items().push_back(WriteValue(item, writer));
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Cloner& cloner)
        requires std::is_class_v<T>
    {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], cloner);
    }
};

template <class K, class V> struct Serializer<OrderedMap<K, V>> : Detail::MapSerializer<OrderedMap<K, V>, K> {};
template <class K, class V, class Less>
struct Serializer<std::map<K, V, Less>> : Detail::MapSerializer<std::map<K, V, Less>, K> {};

template <class T> struct Serializer<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& from, const Reader& reader) {
        ref = from.IsNull()
                  ? nullptr
                  : dynamic_cast<T*>(&ReferenceResolver::Installed().Resolve(from, Wanted::Of<T>(), reader.holder));
    }
    static Json Write(const Ref<T>& ref, const Writer& writer) {
        return ref ? ReferenceResolver::Installed().PathTo(*ref.GetHandle().Get(), writer.holder) : Json();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
        Object* copy = cloner.CopyOf(from.GetHandle().Get());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T> struct Serializer<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& value, const Json& from, const Reader& reader) {
        value.reset(from.IsNull() ? nullptr : dynamic_cast<T*>(reader.ReadNew(TypeOf<T>(), from).release()));
    }
    static Json Write(const std::unique_ptr<T>& value, const Writer& writer) {
        return value ? writer.WriteWithType(TypeOf<T>(), AsObject(*value)) : Json();
    }
    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const Cloner& cloner) {
        to.reset(from ? dynamic_cast<T*>(cloner.CopyNew(AsObject(*from)).release()) : nullptr);
    }
};

}
