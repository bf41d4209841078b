#pragma once

#include "framework/UI/Debugging/Console/DebugOptions.h"

namespace Velmor::UI {

/// The console's own options, on its front page: the test group, and two empty lines of spacing.
class DebugConsoleMainOptions final : public Engine::Object, public IDebugOptionSet {
public:
    /// Where a chosen test group is noted. Nothing reads it back.
    static constexpr std::string_view ActiveTestGroupKey = "ActiveTG";

    std::string Category() const override { return ""; }
    void ListOptions(DebugOptionList& list) override;
    Engine::Event<const IDebugOptionSet&, const std::string&>& OptionChanged() override { return _changed; }

private:
    Engine::Event<const IDebugOptionSet&, const std::string&> _changed;
};

}
