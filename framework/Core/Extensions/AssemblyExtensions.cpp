/*
 * Filters the list of described types by base type or by the template they are made from.
 * Templates have no type entry of their own, so they are named by text and compared with the part
 * of a type's name before `<`. Results go back as a sorted list or through a callback that also
 * receives the template's parameters.
 */
#include "framework/Core/Extensions/AssemblyExtensions.h"

namespace Velmor::Core::AssemblyExtensions {

using namespace Engine;

namespace {

// A template's bare name matches no entry, since its forms are listed with their parameters, as in
// `Observable<int>`.
bool IsOrdinaryType(std::string_view name) {
    return std::ranges::count(GetAllTypes(), name, &Type::Name) > 0;
}

}

std::vector<const Type*> GetTypesOfBaseType(const Type& baseType, const TypePredicate& checkPredicate,
                                            bool includeBaseType) {
    std::vector<const Type*> types = GetAllTypes();
    // An empty predicate must be tested before the call, because calling an empty `std::function`
    // throws.
    std::erase_if(types, [&](const Type* type) {
        return !type->Is(baseType) || (type == &baseType && !includeBaseType) ||
               (checkPredicate && !checkPredicate(*type));
    });
    // Types of equal name in different namespaces keep their order from `GetAllTypes`.
    std::ranges::stable_sort(types, {}, &Type::Name);
    return types;
}

void GetSubTypesOfGenericInterface(std::string_view interfaceType, const GenericCallback& callback,
                                   const TypePredicate& checkPredicate) {
    if (IsOrdinaryType(interfaceType))
        throw std::invalid_argument(fmt::format("Type {} is not a generic interface type!", interfaceType));

    for (const Type* interface : GetAllTypes()) {
        const std::optional<GenericForm> form = TypeExtensions::GenericFormOf(*interface);
        if (!form || form->definition != interfaceType || !interface->IsInterface()) continue;
        // A type that implements two forms of the interface is reported twice, each time with that
        // form's parameters.
        for (const Type* type : GetTypesOfBaseType(*interface, checkPredicate)) callback(*type, form->typeParameters);
    }
}

void GetSubTypesOfGenericType(std::string_view baseType, const GenericCallback& callback,
                              const TypePredicate& checkPredicate) {
    if (IsOrdinaryType(baseType)) throw std::invalid_argument(fmt::format("Type {} is not a generic type!", baseType));

    for (const Type* type : GetAllTypes()) {
        // The search starts at the type itself, so the template's own forms are reported along
        // with their subclasses. Only the nearest form counts.
        const std::optional<GenericForm> form = TypeExtensions::TryGetGenericBaseType(*type);
        if (form && form->definition == baseType && (!checkPredicate || checkPredicate(*type)))
            callback(*type, form->typeParameters);
    }
}

bool IsInstantiable(const Type& type) {
    return TypeExtensions::IsConstructible(type) && !TypeExtensions::GenericFormOf(type);
}

}
