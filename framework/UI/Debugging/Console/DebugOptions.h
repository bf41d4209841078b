#pragma once

#include "engine/Core/Objects/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmor::UI {

enum class EDebugOptionKind { Button, Integer, Float, Toggle, Text };

/// One line of a console page: a button, a value to edit, or a text to read.
struct DebugOption {
    std::string name;
    EDebugOptionKind kind = EDebugOptionKind::Button;
    std::function<void()> press;
    /// The value or text as shown.
    std::function<std::string()> read;
    /// Takes what a tester typed; a text that is no value of the kind is ignored.
    std::function<void(std::string_view)> write;
};

/// The options of a set, in the order that the page shows them.
class DebugOptionList {
public:
    DebugOptionList& Button(std::string name, std::function<void()> press);
    DebugOptionList& Integer(std::string name, std::function<int()> get, std::function<void(int)> set);
    DebugOptionList& Float(std::string name, std::function<float()> get, std::function<void(float)> set);
    DebugOptionList& Toggle(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    DebugOptionList& Text(std::string name, std::function<std::string()> get);

    const std::vector<DebugOption>& Options() const { return _options; }

private:
    std::vector<DebugOption> _options;
};

/// A group of options that the console files under its category. It tells when a value changed, by its name, so that
/// the console shows it anew.
class IDebugOptionSet {
public:
    virtual ~IDebugOptionSet() = default;

    /// The title of its page; pages are in the order of their titles. Empty files it under "Other".
    virtual std::string Category() const = 0;
    virtual void ListOptions(DebugOptionList& list) = 0;
    virtual Engine::Event<const IDebugOptionSet&, const std::string&>& OptionChanged() = 0;
};

}
