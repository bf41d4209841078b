#pragma once

#include "engine/Core/Storage/NotFromScreen.h"
#include "framework/Core/Providers/BaseProvider.h"

#include <functional>

namespace Velmor::Core {

/// The base of a record that a framework feature keeps in the game's save file.
struct ISaveData {};

/// Each of its calls writes, or hands out what is written, and so is not for a screen.
class ISaveGameProvider {
public:
    virtual ~ISaveGameProvider() = default;

    /// Writes the save file now.
    void Save(Engine::NotFromScreen = {}) { SaveNow(); }
    /// Runs `change` with every save held back, and then saves once if any was asked for: what it changes reaches the
    /// file in one write or not at all. What it throws passes on, and then nothing is saved.
    void SaveOnce(const std::function<void()>& change, Engine::NotFromScreen = {}) { SaveAllOnce(change); }
    /// The save file's record of that type, to change in place; null when it has none.
    template <std::derived_from<ISaveData> T> T* GetSaveData(Engine::NotFromScreen = {}) {
        return static_cast<T*>(GetSaveDataOfType(typeid(T)));
    }

protected:
    virtual void SaveNow() = 0;
    virtual void SaveAllOnce(const std::function<void()>& change) = 0;
    virtual ISaveData* GetSaveDataOfType(const std::type_info& type) = 0;
};

/// The framework's way to the game's save file. It provides nothing until the game has registered its save system.
class SaveGameProvider final : public BaseProvider<SaveGameProvider, ISaveGameProvider> {};

}
