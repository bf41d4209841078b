/*
 * Keeps the installed services in one global list and finds them by testing each object against
 * the wanted interface.
 */
#include "platform/Services.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Objects/TypeName.h"

namespace Platform {

using namespace Engine;

namespace {

Global<std::vector<std::unique_ptr<Object>>> installedServices;

}

Object& Services::Keep(std::unique_ptr<Object> service) {
    // The newest service goes to the front because FirstOf stops at the first match; earlier ones
    // stay owned by the list.
    return **installedServices->insert(installedServices->begin(), std::move(service));
}

Object* Services::FirstOf(Wanted wanted) {
    for (const auto& service : *installedServices)
        if (wanted.accepts(*service)) return service.get();
    return nullptr;
}

Object& Services::Require(Wanted wanted) {
    if (Object* service = FirstOf(wanted)) return *service;
    throw std::logic_error("No " + ShortTypeName(wanted.type) + " is installed: see app/Mirrowen.cpp.");
}

}
