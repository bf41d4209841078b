#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Core/Storage/NotFromScreen.h"
#include "framework/Core/Modules/AModule.h"
#include "framework/Core/Providers/SaveGameProvider.h"
#include "framework/Systems/API/ISystem.h"
#include "game/Core/Levels/ILevelController.h"
#include "game/Systems/SaveGameSystem/SaveFileData.h"

#include <filesystem>

namespace Ostrand::Core {

/// Holds the one record of progress. Change it in place and call `Save` right away: nothing saves by itself. Only a
/// system changes it; a screen reads it through `Read`.
class SaveGameSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// Raised once, when `Data` has become usable.
    static inline Engine::GlobalEvent<> OnLoaded;
    static inline Engine::Global<Engine::Ref<ILevelFlowController>> LevelFlowController;

    static bool IsLoaded() { return static_cast<bool>(*loaded); }
    /// Calls the listener's method now if the record is loaded, and otherwise as soon as it is.
    static void WhenLoaded(auto* listener, auto method) {
        if (IsLoaded())
            std::invoke(method, listener);
        else
            OnLoaded.Subscribe(listener, method);
    }
    /// Throws until the record is loaded.
    static SaveFileData& Data(Engine::NotFromScreen = {}) { return (*loaded)->_data; }
    /// The same record, to read. Throws until it is loaded.
    static const SaveFileData& Read() { return (*loaded)->_data; }

    /// Loads the record into the bound system, unless it is loaded. A damaged file is set aside, and a missing or
    /// damaged one gives way to the save before it, or else to a new record.
    static void Load(Engine::NotFromScreen = {});
    /// Writes the whole record. If that fails, the old file stays, and an error is logged unless the last save failed.
    /// While a `OneSave` lives, it waits for that.
    static void Save(Engine::NotFromScreen = {});
    /// Writes that record in place of the one that is held.
    static void SaveEditorData(const SaveFileData& editorData, Engine::NotFromScreen = {});
    /// What the file holds now. Throws for a damaged one, and changes nothing.
    static SaveFileData GetReadOnlyData();
    /// Deletes the files of both kinds of build, and the saves before them.
    static void DeleteSave(Engine::NotFromScreen = {});
    /// The file of this kind of build, within the data folder.
    static std::filesystem::path FileName();

    // How often a main level was lost. Reading also lengthens the saved list up to that level.
    static void AddFailCountForNormalLevel(int levelIndex, Engine::NotFromScreen = {});
    static int GetFailCountForLevel(int levelIndex);

    /// Holds back every save until it ends, and then saves once if any was asked for: what pays and what it buys reach
    /// the file together or not at all. If it ends by an exception, it saves nothing.
    class OneSave {
    public:
        OneSave(Engine::NotFromScreen = {});
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;

    private:
        int _exceptions;
    };

    /// Deletes the files and goes on with a new record.
    void ResetInstance(Engine::NotFromScreen = {});
    void Dispose() override;

private:
    /// The framework's way in, to the records that the framework keeps in this game's save.
    struct Provider final : Object, Velmor::Core::ISaveGameProvider {
        void SaveNow() override { SaveGameSystem::Save(); }
        void SaveAllOnce(const std::function<void()>& change) override;
        Velmor::Core::ISaveData* GetSaveDataOfType(const std::type_info& type) override;
    };

    static constexpr int LastCountedLevelIndex = 100'000;

    void Hold(SaveFileData data);
    static int& FailCount(int levelIndex);

    static inline Engine::Global<Engine::Ref<SaveGameSystem>> loaded;

    SaveFileData _data;
    Provider _provider;
};

/// Binds the save system and loads the record. It belongs above whatever reads the record at start-up.
class SaveGameSystemModule final : public Velmor::Core::AModule {
private:
    Engine::Task<bool> ActivateModule() override;
};

}
