/*
 * Keeps one record of progress in memory and moves it to and from a file. Loading reads the file
 * in place, then the copy before it, then settles for a new record, and `Hold` publishes the
 * result through `loaded`, which the static methods go through. Saving runs through
 * `SaveEditorData`, unless an open `OneSave` makes it wait. The system must be bound before
 * `Load`, and `Load` must come before any use of `Data`.
 */
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/SaveGameSystem/Persistent.h"

namespace Ostrand::Core {

using namespace Engine;
using Velmor::Core::SaveGameProvider;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SaveGameSystem, Object, Velmor::Systems::ISystem);
ENGINE_TYPE(SaveGameSystemModule, Velmor::Core::AModule);

namespace {

constexpr std::string_view BinFilePath = "Persistent/data.bin";
constexpr std::string_view JsonFilePath = "Persistent/data.json";

/// Whether the last save failed: on a full or read-only disk that is logged once, and not at every coin.
Global<bool> isSaveFailing;
/// Whether the file in place is a record that loaded or was written whole. Only such a file may become the previous
/// copy: one that holds nothing must never push out the last good save.
Global<bool> isFileWhole;

/// How many `OneSave`s are open, and whether a save waits for the last of them.
struct HeldSaves {
    int depth = 0;
    bool isWaiting = false;
};
Global<HeldSaves> heldSaves;

/// No text, or a null: what an emptied file holds, or one whose write was lost.
bool HoldsNoRecord(std::string_view json) {
    // For " null\n" the start is 1 and the last character 4, so the piece is 4 + 1 - 1 = 4 long:
    // "null". Blank text ends at the first test, since `substr` would throw for such a start.
    const size_t start = json.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos ||
           json.substr(start, json.find_last_not_of(" \t\r\n") + 1 - start) == "null";
}

// `isFileWhole` turns true only when the file in place parses. After a fall back to the previous
// copy it stays false, so the next save leaves that copy where it is.
SaveFileData ReadOrStartAnew() {
    *isFileWhole = false;
    if (!DataFolder::IsOpen()) return {};
    const std::filesystem::path name = SaveGameSystem::FileName();
    bool isBlank = false;
    try {
        if (Files::Exists(DataFolder::Path() / name)) {
            const std::string json = Persistent::FileToJson(DataFolder::Path() / name);
            // Remembered past the `try`, because whether a blank file is damage depends on what
            // the previous copy holds.
            isBlank = HoldsNoRecord(json);
            if (!isBlank) {
                SaveFileData data = FromJson<SaveFileData>(json);
                *isFileWhole = true;
                return data;
            }
        }
    } catch (const std::runtime_error& error) {
        DataFolder::SetAside(name, error.what());
    }
    try {
        // Neither a record in place nor a copy before it: a new game.
        if (!Files::Exists(DataFolder::PreviousPath(name))) return {};
        const std::string json = Persistent::FileToJson(DataFolder::PreviousPath(name));
        if (HoldsNoRecord(json)) return {};
        SaveFileData previous = FromJson<SaveFileData>(json);
        // An empty save beside a good one before it is damage, not a new game.
        if (isBlank) DataFolder::SetAside(name, "It holds no record, while the save before it does.");
        Log::Warning("The game goes on from the save before the last one.");
        return previous;
    } catch (const std::runtime_error&) {
        return {};
    }
}

}

// `Hold` comes before `OnLoaded`, so a listener can already use `Data`. A second call returns
// early and raises nothing.
void SaveGameSystem::Load(NotFromScreen) {
    if (IsLoaded()) return;
    SystemProvider::Get<SaveGameSystem>()->Hold(ReadOrStartAnew());
    OnLoaded();
}

void SaveGameSystem::Save(NotFromScreen) {
    // Only a note is left here; the last `OneSave` to end does the writing.
    if (heldSaves->depth > 0) {
        heldSaves->isWaiting = true;
        return;
    }
    SaveEditorData(Data());
}

// The count of exceptions in flight is kept, not just whether there is one, so a `OneSave` opened
// while another exception unwinds can still end well and save.
SaveGameSystem::OneSave::OneSave(NotFromScreen) : _exceptions(std::uncaught_exceptions()) {
    ++heldSaves->depth;
}

SaveGameSystem::OneSave::~OneSave() {
    // With two open, the inner one brings the depth to 1 and returns before it touches
    // `isWaiting`; the outer one reaches 0, clears the note and acts on it. The depth must drop
    // first, or `Save` below would only wait again.
    if (--heldSaves->depth > 0 || !std::exchange(heldSaves->isWaiting, false)) return;
    if (std::uncaught_exceptions() > _exceptions)
        Log::Error("A purchase failed part-way, and was not saved.");
    else
        Save();
}

void SaveGameSystem::SaveEditorData(const SaveFileData& editorData, NotFromScreen) {
    if (!DataFolder::IsOpen()) return;
    try {
        // An empty path stands for no previous copy to make. After one whole write the file counts
        // as whole, and the next save names the copy's path again.
        const std::filesystem::path previous = *isFileWhole ? DataFolder::PreviousPath(FileName()) : "";
        Persistent::SaveFile(editorData, DataFolder::PathToReplace(FileName()), previous);
        *isFileWhole = true;
        if (std::exchange(*isSaveFailing, false)) Log::Info("The game is saved again.");
    } catch (const FileError& error) {
        if (!std::exchange(*isSaveFailing, true)) Log::Error("The game was not saved. {}", error.what());
    }
}

// Reads the file in place only, with no turn to the previous copy, and leaves the held record
// alone.
SaveFileData SaveGameSystem::GetReadOnlyData() {
    return DataFolder::IsOpen() ? Persistent::LoadFile(DataFolder::Path() / FileName()) : SaveFileData();
}

void SaveGameSystem::DeleteSave(NotFromScreen) {
    if (!DataFolder::IsOpen()) return;
    for (const std::string_view name : {JsonFilePath, BinFilePath}) {
        Files::Remove(DataFolder::Path() / name);
        Files::Remove(DataFolder::PreviousPath(name));
    }
}

std::filesystem::path SaveGameSystem::FileName() {
    return Application::Info().isDevelopmentBuild ? JsonFilePath : BinFilePath;
}

void SaveGameSystem::AddFailCountForNormalLevel(int levelIndex, NotFromScreen) {
    if (levelIndex < 0) return Log::Error("Cannot add fail count for level. Level index is less than 0!");
    // The limit bounds how far one index can lengthen the saved list: 100'000 still counts,
    // 100'001 is passed over.
    if (levelIndex > LastCountedLevelIndex) return;
    ++FailCount(levelIndex);
    Save();
}

int SaveGameSystem::GetFailCountForLevel(int levelIndex) {
    if (levelIndex < 0) {
        Log::Error("Level index is less than 0!");
        return 0;
    }
    return levelIndex > LastCountedLevelIndex ? 0 : FailCount(levelIndex);
}

// Index 4 in a list of two grows it to five, with zeros in the new places. The save here writes
// only that growth, so a caller that changes the count must save again. The reference is good
// until the list grows next.
int& SaveGameSystem::FailCount(int levelIndex) {
    std::vector<int>& fails = Data().NumOfFailsInLevel;
    if (levelIndex >= std::ssize(fails)) {
        fails.resize(levelIndex + 1);
        Save();
    }
    return fails[levelIndex];
}

// The guard needs its name: it must live until `change` has returned, so that the saves asked for
// within become one.
void SaveGameSystem::Provider::SaveAllOnce(const std::function<void()>& change) {
    const OneSave oneSave;
    change();
}

// The pointer leads into the live record, so what is changed through it goes out with the next
// save. Other types get null.
Velmor::Core::ISaveData* SaveGameSystem::Provider::GetSaveDataOfType(const std::type_info& type) {
    return type == typeid(Velmor::Purchasing::PurchaseSaveData) ? &Data().storePurchases : nullptr;
}

// The new record is held in memory only; no file is written until the next `Save`.
void SaveGameSystem::ResetInstance(NotFromScreen) {
    DeleteSave();
    Hold({});
}

// From here on `IsLoaded` is false and `Data` throws. Nothing is written, so changes must be saved
// before.
void SaveGameSystem::Dispose() {
    *loaded = nullptr;
    SaveGameProvider::Instance().DeregisterProvider(_provider);
}

// The record is in place before `loaded` points here, and the provider registers last, since its
// methods go through `loaded`.
void SaveGameSystem::Hold(SaveFileData data) {
    _data = std::move(data);
    *loaded = this;
    SaveGameProvider::Instance().RegisterProvider(_provider);
}

// `Load` fetches the system from the provider, so it has to be bound first.
Task<bool> SaveGameSystemModule::ActivateModule() {
    SystemProvider::Bind(std::make_unique<SaveGameSystem>());
    SaveGameSystem::Load();
    co_return true;
}

}
