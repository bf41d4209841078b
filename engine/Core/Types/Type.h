#pragma once

#include "engine/Core/Objects/Ref.h"
#include "engine/Core/Text/Json.h"

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Codec;
template <class T> class TypeBuilder;

/// A member that content, JSON, cloning and animation can reach by name.
struct Field {
    std::string name;
    ptrdiff_t offset = 0; ///< From the start of the type that lists this field.
    const Codec* codec = nullptr;
    /// What `EJsonMode::Defaults` takes when the member is absent; none for zero. Shared with the types that derive.
    std::shared_ptr<const Json> declaredDefault;
    bool isReadFirst = false;

    /// The field within `object`, whose own type lists it.
    void* In(Object& object) const { return static_cast<char*>(dynamic_cast<void*>(&object)) + offset; }
    const void* In(const Object& object) const { return In(const_cast<Object&>(object)); }
};

/// A method that content may bind. It takes one argument or none.
struct Method {
    using Pointer = std::array<uintptr_t, 2>;

    std::string name;
    Pointer pointer{};
    void (*invoke)(Pointer, Object& target, const Json& argument) = nullptr;
    void (*check)(const Json& argument) = nullptr; ///< Throws when the argument does not fit; null if it takes none.

    void Call(Object& target, const Json& argument = {}) const { invoke(pointer, target, argument); }
};

/// The one description of a class, record or interface. See `TypeBuilder` for how a type gives it.
class Type {
public:
    /// Without namespaces: the name that content uses.
    const std::string& Name() const { return _name; }
    const std::string& FullName() const { return _fullName; }
    const std::type_info& Info() const { return *_info; }

    /// The base class, or null at the root.
    const Type* Base() const { return _base; }
    /// The interfaces that this type names itself, without those of its bases.
    const std::vector<const Type*>& Interfaces() const { return _interfaces; }
    /// Whether this is `other`, derives from it or implements it.
    bool Is(const Type& other) const;
    bool IsAbstract() const { return _isAbstract; }
    /// A polymorphic type outside the `Object` family that has no fields.
    bool IsInterface() const { return _isPolymorphic && !_isObject && _fields.empty(); }

    /// Whether this is an `Object` with a public default constructor.
    bool CanCreate() const { return _create != nullptr; }
    std::unique_ptr<Object> Create() const;
    /// Null when the new object is not a `T`.
    template <class T> std::unique_ptr<T> CreateAs() const {
        std::unique_ptr<Object> object = Create();
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
    }

    /// Those of the bases first, then its own, each in the order of description.
    const std::vector<Field>& Fields() const { return _fields; }
    /// The field of that exact name, or else of that name in another case; null when there is none.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// The attributes of type `A` in the order of description: its own, then, if `inherit`, those of each base.
    template <class A> std::vector<const A*> Attributes(bool inherit = true) const {
        std::vector<const A*> found;
        for (const Type* type = this; type; type = inherit ? type->_base : nullptr)
            for (const std::any& attribute : type->_attributes)
                if (const A* match = std::any_cast<A>(&attribute)) found.push_back(match);
        return found;
    }
    /// The first of `Attributes`, or null.
    template <class A> const A* FindAttribute(bool inherit = true) const {
        for (const std::any& attribute : _attributes)
            if (const A* match = std::any_cast<A>(&attribute)) return match;
        return inherit && _base ? _base->FindAttribute<A>() : nullptr;
    }

private:
    template <class T> friend class TypeBuilder;
    friend class Types;

    void AddBase(const Type& base, ptrdiff_t offset);
    void AddField(std::string_view name, ptrdiff_t offset, const Codec& codec);
    void AddMethod(std::string_view name, Method method);
    void AddAttribute(std::any attribute);

    std::string _name;
    std::string _fullName;
    const std::type_info* _info = nullptr;
    const Type* _base = nullptr;
    std::vector<const Type*> _interfaces;
    std::vector<Field> _fields;
    std::vector<Method> _methods;
    std::vector<std::any> _attributes;
    Object* (*_create)() = nullptr;
    bool _isAbstract = false;
    bool _isPolymorphic = false;
    bool _isObject = false;
};

/// Every described type of the program. A type is described when it is first asked for.
class Types {
public:
    using Describer = void (*)(Type&);

    static bool Register(const std::type_info& info, Describer describe);
    /// Throws when the type has no description, unless `fallback` can give one.
    static const Type& Get(const std::type_info& info, Describer fallback = nullptr);
    static const Type* Find(const std::type_info& info);
    /// The type called `name`, with or without its namespaces, that is a `base`; null when there is none.
    /// Throws `DataError` when several are.
    static const Type* Find(std::string_view name, const Type& base, SourceLine where = {});
    /// Those with an `ENGINE_TYPE` line and those met through them, in the order of their full names.
    static std::vector<const Type*> All();
};

}
