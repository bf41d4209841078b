#pragma once

#include "framework/UI/Debugging/Console/DebugOptions.h"

namespace Ostrand::Cheats {

/// A page of cheats for the debug console. It says which of its values changed, so that the console shows them anew.
class ACheatExtensions : public Engine::Object, public Velmor::UI::IDebugOptionSet {
public:
    Engine::Event<const IDebugOptionSet& /*sender*/, const std::string& /*propertyName*/> PropertyChanged;

    Engine::Event<const IDebugOptionSet&, const std::string&>& OptionChanged() final { return PropertyChanged; }

protected:
    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged(*this, propertyName); }
    /// Whether the value was new, and so stored and told.
    template <class T> bool SetField(T& field, T value, const std::string& propertyName) {
        if (field == value) return false;
        field = std::move(value);
        OnPropertyChanged(propertyName);
        return true;
    }
};

}
