#pragma once

#include "engine/Core/Types/Serializer.h"

#include <bit>

/// Makes a class known by name, in its .cpp: `ENGINE_TYPE(Turnstile, Component, IResettable);` lists the base class and
/// then the interfaces. Every `Object` that is looked up, loaded or added to an entity needs this line. A plain record,
/// an interface and a class template do not; if they have a base, their `Describe` names it first with `Base`.
#define ENGINE_TYPE(...) ENGINE_TYPE_AT(__COUNTER__, __VA_ARGS__)
#define ENGINE_TYPE_AT(counter, ...) ENGINE_TYPE_NAMED(counter, __VA_ARGS__)
#define ENGINE_TYPE_NAMED(counter, ...)                                                                                \
    [[maybe_unused]] static const bool isTypeRegistered##counter = ::Engine::RegisterType<__VA_ARGS__>()

namespace Engine {

/// Handed to a type's `static void Describe(TypeBuilder<T>& type)`, which lists what the type adds to its base.
template <class T> class TypeBuilder {
public:
    /// Serializer.h lists what a field can be.
    template <class Value, class Owner> TypeBuilder& Field(std::string_view name, Value Owner::* member) {
        _type.AddField(name, std::bit_cast<ptrdiff_t>(static_cast<Value T::*>(member)), CodecOf<Value>);
        return *this;
    }

    /// Declares the default of the field just described, for `EJsonMode::Defaults`.
    template <class Value> TypeBuilder& Default(const Value& value) {
        Json written = WriteValue(value);
        if (!written.IsNull()) _type._fields.back().declaredDefault = std::make_shared<const Json>(std::move(written));
        return *this;
    }

    /// Has the field just described read before the others, for what a cycle of references must find already set.
    TypeBuilder& ReadFirst() {
        _type._fields.back().isReadFirst = true;
        return *this;
    }

    /// A method that buttons and clip events may call.
    template <class Result, class Owner, class... Argument>
        requires(sizeof...(Argument) <= 1)
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Argument...)) {
        using Pointer = Engine::Method::Pointer;
        Engine::Method described{.pointer = std::bit_cast<Pointer>(method)};
        described.invoke = [](Pointer pointer, Object& target, [[maybe_unused]] const Json& argument) {
            (void)(static_cast<T&>(target).*std::bit_cast<decltype(method)>(pointer))(Read<Argument>(argument)...);
        };
        if constexpr (sizeof...(Argument) == 1)
            described.check = [](const Json& argument) { (Read<Argument>(argument), ...); };
        _type.AddMethod(name, std::move(described));
        return *this;
    }

    /// Attaches any copyable value, for `Type::Attributes` to find: an execution order, a signal receiver.
    template <class A> TypeBuilder& Attribute(A attribute) {
        _type.AddAttribute(std::move(attribute));
        return *this;
    }

    /// Names the base class or an interface of a type that has no `ENGINE_TYPE` line.
    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        ptrdiff_t offset = 0;
        // A virtual base has no fixed place, and so can have no fields.
        if constexpr (requires(B* base) { static_cast<T*>(base); })
            offset = std::bit_cast<ptrdiff_t>(static_cast<char T::*>(std::bit_cast<char B::*>(ptrdiff_t{0})));
        _type.AddBase(TypeOf<B>(), offset);
        return *this;
    }

    template <class... Bases> static void Build(Type& type) {
        type._isAbstract = std::is_abstract_v<T>;
        type._isPolymorphic = std::is_polymorphic_v<T>;
        type._isObject = std::derived_from<T, Object>;
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
            type._create = []() -> Object* { return new T(); };

        TypeBuilder builder(type);
        (builder.template Base<Bases>(), ...);
        if constexpr (requires { T::DescribeSubclass(builder); }) T::DescribeSubclass(builder);
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    }

private:
    explicit TypeBuilder(Type& type) : _type(type) {}

    template <class Argument> static auto Read(const Json& from) {
        std::remove_cvref_t<Argument> value{};
        ReadValue(value, from, Reader{EJsonMode::Content});
        return value;
    }

    Type& _type;
};

template <class T, class... Bases> bool RegisterType() {
    return Types::Register(typeid(T), &TypeBuilder<T>::template Build<Bases...>);
}

namespace Detail {

template <class T> constexpr bool IsClassTemplate = false;
template <template <class...> class Generic, class... Args> constexpr bool IsClassTemplate<Generic<Args...>> = true;

}

template <class T> const Type& TypeOf() {
    // Not a guarded static: describing a type may ask for the type itself.
    static const Type* type = nullptr;
    if (type) return *type;
    if constexpr (std::derived_from<T, Object> && !Detail::IsClassTemplate<T>)
        type = &Types::Get(typeid(T));
    else
        type = &Types::Get(typeid(T), &TypeBuilder<T>::template Build<>);
    return *type;
}

}
