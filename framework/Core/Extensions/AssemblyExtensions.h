#pragma once

#include "engine/Core/Types/TypeBuilder.h"
#include "framework/Core/Extensions/TypeExtensions.h"

#include <ranges>

/// Searches over every described type of the program.
namespace Velmor::Core::AssemblyExtensions {

/// An empty one accepts every type.
using TypePredicate = std::function<bool(const Engine::Type&)>;
using GenericCallback = std::function<void(const Engine::Type&, const std::vector<std::string>& typeParameters)>;

inline std::vector<const Engine::Type*> GetAllTypes() {
    return Engine::Types::All();
}

/// The types that derive from or implement `baseType`, sorted by their names without namespaces.
std::vector<const Engine::Type*> GetTypesOfBaseType(const Engine::Type& baseType,
                                                    const TypePredicate& checkPredicate = {},
                                                    bool includeBaseType = false);

template <class T>
std::vector<const Engine::Type*> GetTypesOfBaseType(const TypePredicate& checkPredicate = {},
                                                    bool includeBaseType = false) {
    return GetTypesOfBaseType(Engine::TypeOf<T>(), checkPredicate, includeBaseType);
}

/// Each type that carries an `A`, with the first that it carries.
template <class A> auto GetTypesWithAttribute(bool inherit = true) {
    std::vector<std::pair<const Engine::Type*, const A*>> found;
    for (const Engine::Type* type : GetAllTypes())
        if (const A* attribute = MemberInfoExtensions::TryGetAttribute<A>(*type, inherit))
            found.emplace_back(type, attribute);
    return found;
}

// These two take the name of a template, and throw `std::invalid_argument` for that of an ordinary type.
/// Calls back for each form of the interface that a type implements.
void GetSubTypesOfGenericInterface(std::string_view interfaceType, const GenericCallback& callback,
                                   const TypePredicate& checkPredicate = {});
/// Calls back for each type whose `TryGetGenericBaseType` is a form of `baseType`.
void GetSubTypesOfGenericType(std::string_view baseType, const GenericCallback& callback,
                              const TypePredicate& checkPredicate = {});

/// Constructible, and not made from a template.
bool IsInstantiable(const Engine::Type& type);

/// A view of one new `std::unique_ptr<T>` for each instantiable `T`. Objects are made only as it is walked.
template <class T> auto Instantiate(TypePredicate predicate = {}) {
    const auto isWanted = [predicate = std::move(predicate)](const Engine::Type* type) {
        return type->Is(Engine::TypeOf<T>()) && IsInstantiable(*type) && (!predicate || predicate(*type));
    };
    return GetAllTypes() | std::views::filter(isWanted) | std::views::transform(&Engine::Type::CreateAs<T>);
}

/// The same for the types that carry an `A`. Meeting a type that has several of its own throws `std::logic_error`.
template <class T, class A>
auto InstantiateWithAttribute(bool inherit = true, std::function<bool(const A&)> predicate = {}) {
    return Instantiate<T>([=](const Engine::Type& type) {
        if (type.Attributes<A>(false).size() > 1)
            throw std::logic_error(type.Name() + " carries more than one attribute of the kind asked for.");
        const A* attribute = type.FindAttribute<A>(inherit);
        return attribute && (!predicate || predicate(*attribute));
    });
}

}
