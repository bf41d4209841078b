#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name as written in code, with its namespaces: "Engine::Ref<Engine::Entity>".
std::string FullTypeName(const std::type_info& type);
/// The name without any namespace or enclosing class: "Ref<Entity>".
std::string ShortTypeName(const std::type_info& type);

}
