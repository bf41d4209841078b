#pragma once

#include "framework/Core/Providers/BaseProvider.h"

#include <functional>

namespace Velmor::Core {

/// The base of a record that a framework feature keeps in the game's save file.
struct ISaveData {};

class ISaveGameProvider {
public:
    virtual ~ISaveGameProvider() = default;

    /// Writes the save file now.
    virtual void Save() = 0;
    /// Runs `change` with every save held back, and then saves once if any was asked for: what it changes reaches the
    /// file in one write or not at all. What it throws passes on, and then nothing is saved.
    virtual void SaveOnce(const std::function<void()>& change) = 0;
    /// The save file's record of that type, to change in place; null when it has none.
    template <std::derived_from<ISaveData> T> T* GetSaveData() { return static_cast<T*>(GetSaveDataOfType(typeid(T))); }

protected:
    virtual ISaveData* GetSaveDataOfType(const std::type_info& type) = 0;
};

/// The framework's way to the game's save file. It provides nothing until the game has registered its save system.
class SaveGameProvider final : public BaseProvider<SaveGameProvider, ISaveGameProvider> {};

}
