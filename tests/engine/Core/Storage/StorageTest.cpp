#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

class StorageTest : public EngineTest {
protected:
    StorageTest() { DataFolder::Open(data.Path()); }

    void Restart() {
        Reboot();
        DataFolder::Open(data.Path());
    }

    TemporaryFolder data;
};

TEST_F(StorageTest, AFailedReplacementLeavesTheOldFile) {
    const std::filesystem::path file = data / "deep/save";
    Files::Replace(file, "old");
    std::filesystem::create_symlink("/dev/full", data / "deep/save.new");

    EXPECT_THROW(Files::Replace(file, "new"), FileError);
    EXPECT_EQ(Files::Read(file), "old");

    Files::Replace(file, "new");
    Files::Append(file, "er");
    EXPECT_EQ(Files::Read(file), "newer");
}

TEST_F(StorageTest, AnUnreadableFileIsNotTakenForAMissingOne) {
    EXPECT_FALSE(Files::Read(data / "missing"));
    EXPECT_THROW(Files::Read(data.Path()), FileError);
}

TEST_F(StorageTest, SettingsKeepTheirTypesAcrossARestart) {
    StoredSettings::SetInt("level", 3);
    StoredSettings::SetFloat("volume", 1);
    StoredSettings::SetString("name", "7");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Flush();
    StoredSettings::Remove("gone");
    StoredSettings::Flush();
    Restart();

    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    EXPECT_EQ(StoredSettings::GetString("name"), "7");
    EXPECT_EQ(StoredSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(StorageTest, EveryDamagedSettingsFileIsKept) {
    for (const char* text : {"{\"level\": 3", "[3]"}) {
        Files::Replace(data / "settings.json", text);
        Restart();
        EXPECT_EQ(StoredSettings::GetInt("level", -1), -1);
        StoredSettings::SetInt("level", 1);
        StoredSettings::Flush();
    }
    EXPECT_EQ(Files::Read(data / "settings.json.damaged"), "{\"level\": 3");
    EXPECT_EQ(Files::Read(data / "settings.json.2.damaged"), "[3]");
}

TEST_F(StorageTest, SettingsThatCouldNotBeWrittenGoWithTheNextFlush) {
    std::filesystem::create_symlink("/dev/full", data / "settings.json.new");
    StoredSettings::SetInt("level", 3);
    StoredSettings::Flush();
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Cannot write")));

    StoredSettings::Flush();
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
}

}
