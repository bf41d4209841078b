/*
 * Parses texts such as Hint.SetActive(true) into a target, a method and an argument, and makes
 * those calls when invoked. Targets, methods and arguments are all settled while reading, so a
 * mistake is reported at its place in content and invoking needs no lookup. Writing builds the
 * same form of text again.
 */
#include "engine/Content/Bindings.h"

#include "engine/Scene/Component.h"

namespace Engine {

namespace {

/// An entity stands for itself and for the one component of it that has the method.
Object& OwnerOfMethod(Object& target, const std::string& method, const Json& call) {
    std::vector<Object*> owners;
    if (const auto* entity = dynamic_cast<Entity*>(&target))
        for (const auto& component : entity->Components())
            if (component->GetType().FindMethod(method)) owners.push_back(component.get());
    // The target's own method is tried only when no component has it, so a component's method
    // hides an entity's of the same name.
    if (owners.empty() && target.GetType().FindMethod(method)) return target;

    if (owners.empty()) call.Fail(fmt::format("'{}' has no described method '{}'.", target.DebugName(), method));
    if (owners.size() > 1)
        call.Fail(fmt::format("Several components of '{}' have '{}': choose one, as in Name#{}.{}.", target.DebugName(),
                              method, owners.back()->GetType().Name(), method));
    return *owners.front();
}

}

void Bindings::operator()() const {
    // A call may replace or destroy these bindings.
    for (const Call& call : std::vector(_calls))
        if (call.target) call.method->Call(*call.target, call.argument);
}

void Bindings::Read(const Json& from, const Reader& reader) {
    _calls.clear();
    if (from.IsNull()) return;
    for (const Json& call : from.IsList() ? from.Items() : std::vector{from}) _calls.push_back(ReadCall(call, reader));
}

Bindings::Call Bindings::ReadCall(const Json& from, const Reader& reader) {
    const std::string& text = from.AsString();
    // Without a bracket this is the text's length. The dot is then sought backwards from here, so
    // that the one in A.Set(0.5) that belongs to the argument is not taken for the separator.
    const size_t open = std::min(text.find('('), text.size());
    const size_t dot = text.rfind('.', open);
    const bool hasBrackets = open < text.size();
    if (dot == std::string::npos || hasBrackets != text.ends_with(')'))
        from.Fail(fmt::format("'{}' is not a call: write Entity.Method or Entity.Method(argument).", text));

    // In .Close nothing stands before the dot, so "." is resolved, relative to the reader's
    // holder.
    Json path = dot == 0 ? "." : text.substr(0, dot);
    path.where = from.where;
    const std::string name = text.substr(dot + 1, open - dot - 1);
    Object& target =
        OwnerOfMethod(ReferenceResolver::Installed().Resolve(path, Wanted::Of<Object>(), reader.holder), name, from);

    Call call{target, target.GetType().FindMethod(name)};
    // Drops both brackets: A.Set(5) has 8 characters and its bracket at 5, which leaves 8 - 5 - 2
    // = 1. The closing bracket was required above, so the length cannot go below 0.
    const std::string argument = hasBrackets ? text.substr(open + 1, text.size() - open - 2) : "";
    // A method takes an argument exactly when it has a check. Empty brackets count as no argument,
    // so Close() reads like Close.
    if (argument.empty() == (call.method->check != nullptr))
        from.Fail(fmt::format("'{}' takes {} argument.", name, argument.empty() ? "an" : "no"));
    if (argument.empty()) return call;

    // What does not parse as JSON is kept as a string, so a plain word needs no quotes.
    call.argument = Json::TryParse(argument).value_or(argument);
    call.argument.where = from.where;
    call.method->check(call.argument);
    return call;
}

Json Bindings::Write(const Writer& writer) const {
    Json list = Json::List();
    for (const Call& call : _calls) {
        const Json path = WriteValue(call.target, writer);
        // A target that is not written as a string has no path to put before the method, so its
        // call is left out.
        if (!path.IsString()) continue;
        const std::string argument = call.method->check ? "(" + call.argument.ToString() + ")" : "";
        list.Items().emplace_back(fmt::format("{}.{}{}", path.AsString(), call.method->name, argument));
    }
    return list;
}

void Bindings::CopyFrom(const Bindings& other, const Cloner& cloner) {
    _calls = other._calls;
    for (Call& call : _calls) CopyValue(call.target, call.target, cloner);
}

}
