#pragma once

#include "engine/Core/Types/Type.h"

namespace Velmor::Core {

/// A class made from a template, in names without namespaces: "Observable" and {"int"}.
struct GenericForm {
    std::string definition;
    std::vector<std::string> typeParameters;
};

/// Questions about one described type.
namespace TypeExtensions {

/// Whether it is an `Object` that is not abstract and has a public default constructor.
inline bool IsConstructible(const Engine::Type& type) {
    return type.CanCreate();
}

/// The type, its base, and so on to the root.
std::vector<const Engine::Type*> BaseTypesAndSelf(const Engine::Type& type);
/// Interfaces do not count.
bool IsSameOrSubclassOf(const Engine::Type& potentialDerived, const Engine::Type& potentialBase);
/// By the exact name without namespaces.
bool IsSameOrSubclassOf(const Engine::Type& potentialDerived, std::string_view potentialBase);

/// Nothing unless the type itself is made from a template.
std::optional<GenericForm> GenericFormOf(const Engine::Type& type);
/// The form of the first of `BaseTypesAndSelf` that has one.
std::optional<GenericForm> TryGetGenericBaseType(const Engine::Type& type);

}

namespace MemberInfoExtensions {

/// The first attribute of that class, or null.
template <class A> const A* TryGetAttribute(const Engine::Type& type, bool inherit = true) {
    return type.FindAttribute<A>(inherit);
}

}

}
