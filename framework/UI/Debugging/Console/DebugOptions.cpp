/*
 * Builds the option list through chained calls, each adding one line in call order. Typed getters
 * and setters are wrapped into callbacks that work on text, so the console can handle every kind
 * alike.
 */
#include "framework/UI/Debugging/Console/DebugOptions.h"

#include "engine/Core/Text/Text.h"

namespace Velmor::UI {

using namespace Engine;

DebugOptionList& DebugOptionList::Button(std::string name, std::function<void()> press) {
    _options.push_back({.name = std::move(name), .kind = EDebugOptionKind::Button, .press = std::move(press)});
    return *this;
}

DebugOptionList& DebugOptionList::Integer(std::string name, std::function<int()> get, std::function<void(int)> set) {
    // The getter and setter are captured by value, so the option can be copied into a row and
    // outlive this list.
    _options.push_back({.name = std::move(name),
                        .kind = EDebugOptionKind::Integer,
                        .read = [get] { return std::to_string(get()); },
                        .write =
                            [set](std::string_view text) {
                                // Typing "12" calls the setter with 12; a text that yields no
                                // number never reaches it.
                                if (const std::optional<int> value = Text::ParseInt(text)) set(*value);
                            }});
    return *this;
}

DebugOptionList& DebugOptionList::Float(std::string name, std::function<float()> get, std::function<void(float)> set) {
    _options.push_back({.name = std::move(name),
                        .kind = EDebugOptionKind::Float,
                        .read = [get] { return fmt::format("{:g}", get()); },
                        .write =
                            [set](std::string_view text) {
                                if (const std::optional<double> value = Text::ParseDouble(text))
                                    set(static_cast<float>(*value));
                            }});
    return *this;
}

DebugOptionList& DebugOptionList::Toggle(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    _options.push_back({.name = std::move(name),
                        .kind = EDebugOptionKind::Toggle,
                        .read = [get] { return get() ? "true" : "false"; },
                        .write = [set](std::string_view text) { set(text == "true"); }});
    return *this;
}

DebugOptionList& DebugOptionList::Text(std::string name, std::function<std::string()> get) {
    // With no write callback the line stays read-only: whatever a row submits is dropped.
    _options.push_back({.name = std::move(name), .kind = EDebugOptionKind::Text, .read = std::move(get)});
    return *this;
}

}
