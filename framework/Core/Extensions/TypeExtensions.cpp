/*
 * Answers questions about a type by walking its chain of bases and by taking its name apart. The
 * generic queries rest on the text of the name, so they depend on its `Name<A, B>` shape.
 */
#include "framework/Core/Extensions/TypeExtensions.h"

#include "engine/Core/Text/Text.h"

namespace Velmor::Core {

using namespace Engine;

std::vector<const Type*> TypeExtensions::BaseTypesAndSelf(const Type& type) {
    std::vector<const Type*> chain;
    for (const Type* each = &type; each; each = each->Base()) chain.push_back(each);
    return chain;
}

bool TypeExtensions::IsSameOrSubclassOf(const Type& potentialDerived, const Type& potentialBase) {
    return std::ranges::count(BaseTypesAndSelf(potentialDerived), &potentialBase) > 0;
}

bool TypeExtensions::IsSameOrSubclassOf(const Type& potentialDerived, std::string_view potentialBase) {
    return std::ranges::count(BaseTypesAndSelf(potentialDerived), potentialBase, &Type::Name) > 0;
}

std::optional<GenericForm> TypeExtensions::GenericFormOf(const Type& type) {
    const std::string& name = type.Name();
    const size_t open = name.find('<');
    if (open == std::string::npos) return std::nullopt;

    GenericForm form{name.substr(0, open)};
    std::string parameter;
    int depth = 0;
    // Splits only at commas outside nested brackets. For `Map<int, List<float>>` the comma at
    // depth 0 ends `int`, the inner brackets go to depth 1 and back and stay in the text, and the
    // last `>` takes depth to -1, which ends `List<float>`.
    for (const char c : name.substr(open + 1)) {
        depth += (c == '<') - (c == '>');
        if (depth < 0 || (depth == 0 && c == ','))
            form.typeParameters.emplace_back(Text::Trim(std::exchange(parameter, "")));
        else
            parameter += c;
    }
    return form;
}

std::optional<GenericForm> TypeExtensions::TryGetGenericBaseType(const Type& type) {
    // Nearest first: a type's own form hides those of its bases.
    for (const Type* each : BaseTypesAndSelf(type))
        if (std::optional<GenericForm> form = GenericFormOf(*each)) return form;
    return std::nullopt;
}

}
