/*
 * Checks that files and settings survive failed writes, power cuts, read-only folders and damage.
 * Failures are made with the means of Linux: links to /dev/full, a limit on file size, and dropped
 * capabilities. StorageTest opens the data folder on a temporary one, and Restart reboots the
 * engine on the same folder, so what a test reads afterwards must have come from the disk.
 * Settings change in memory first and reach settings.json with Flush.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "tests/Support/EngineTest.h"

#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace Engine {

namespace {

/// Files grow no larger than this while it lasts: a write that goes beyond stops part-way, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Only the soft limit is lowered; an unprivileged process could not raise the hard one
        // again.
        const rlimit limit{bytes, _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _old{};
    // Set before the constructor's body runs, so the signal is already ignored when the limit
    // takes hold. Otherwise a write beyond it would end the process instead of failing with an
    // error.
    void (*_oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lasts, this thread keeps to the rights of files even when run by root, as a player's game does.
class WithoutOverride {
public:
    WithoutOverride() { Change(~Override); }
    ~WithoutOverride() { Change(~0u); }

private:
    // These three let root pass by the permission bits, search and read anywhere, and act as the
    // owner of any file. Their numbers are below 32, so they lie in the first of the two data
    // words.
    static constexpr __u32 Override = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

    // A mask of all ones stands for restoring: the effective set is filled again from the
    // permitted one, which is never reduced. Without root the permitted set is normally empty and
    // both calls change nothing.
    static void Change(__u32 keep) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of this call takes two words of 32 bits each. Both are read first, so the
        // second goes back unchanged.
        __user_cap_data_struct data[2]{};
        syscall(SYS_capget, &header, data);
        data[0].effective = keep == ~0u ? data[0].permitted : data[0].effective & keep;
        syscall(SYS_capset, &header, data);
    }
};

}

class StorageTest : public EngineTest {
protected:
    StorageTest() { DataFolder::Open(data.Path()); }

    // The folder must be opened again after the reboot. Values set but not flushed are lost here,
    // as in a crash.
    void Restart() {
        Reboot();
        DataFolder::Open(data.Path());
    }

    TemporaryFolder data;
};

TEST_F(StorageTest, AFailedReplacementLeavesTheOldFile) {
    const std::filesystem::path file = data / "deep/save";
    Files::Replace(file, "old");
    // The new text goes to save.new before it takes the place of save. Through this link the write
    // meets a full disk; the folder itself exists thanks to the first Replace.
    std::filesystem::create_symlink("/dev/full", data / "deep/save.new");

    EXPECT_THROW(Files::Replace(file, "new"), FileError);
    EXPECT_EQ(Files::Read(file), "old");

    // Succeeds only if the link no longer stands in the way of the second attempt.
    Files::Replace(file, "new");
    Files::Append(file, "er");
    EXPECT_EQ(Files::Read(file), "newer");
}

TEST_F(StorageTest, AWriteThatStopsPartWayLeavesEveryFileWhole) {
    const std::filesystem::path file = data / "save";
    const std::filesystem::path log = data / "log";
    Files::Replace(file, "old");
    Files::Append(log, "line\n");
    {
        // The log already holds 5 bytes, so 3 more fit before the append stops. They must be cut
        // off again for the log to read as before.
        const FileSizeLimit limit(8);
        EXPECT_THROW(Files::Replace(file, "a good deal longer than eight bytes", data / "previous"), FileError);
        EXPECT_THROW(Files::Append(log, "a line that does not fit\n"), FileError);
    }
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_FALSE(Files::Exists(data / "save.new"));
    EXPECT_FALSE(Files::Exists(data / "previous"));
    EXPECT_EQ(Files::Read(log), "line\n");
}

TEST_F(StorageTest, AfterAPowerCutNothingReachesTheDiskUntilTheNextStart) {
    const std::filesystem::path file = data / "save";
    Files::Replace(file, "old");
    Files::Append(data / "log", "line\n");
    // From here on the calls report no failure, yet the disk stays as it was.
    Files::CutPower();
    Files::Replace(file, "new", data / "previous");
    Files::Append(data / "log", "lost\n");
    Files::Replace(data / "other", "new");
    EXPECT_TRUE(Files::Remove(file)) << "as though it were gone";
    Files::MoveAside(data / "log");
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::Read(data / "log"), "line\n");
    EXPECT_FALSE(Files::Exists(data / "other"));
    EXPECT_FALSE(Files::Exists(data / "previous"));
    EXPECT_FALSE(Files::Exists(data / "log.damaged"));

    // The restart brings the power back, so the next Replace counts.
    Restart();
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
}

TEST_F(StorageTest, AReadOnlyFolderKeepsItsFilesAndLogsOnceUntilAWriteSucceeds) {
    StoredSettings::SetInt("level", 3);
    StoredSettings::Flush();
    const std::optional<std::string> old = Files::Read(data / "settings.json");
    const auto warnings = [&] {
        return std::ranges::count_if(
            Logged(), [](const std::string& line) { return line.find("Cannot write") != std::string::npos; });
    };

    // Replacing a file creates another beside it, so taking the write right from the folder is
    // enough, whatever the rights of the file.
    std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    {
        const WithoutOverride asAPlayer;
        // Three failed flushes must give one warning, not three.
        for (int level = 4; level < 7; ++level) {
            StoredSettings::SetInt("level", level);
            StoredSettings::Flush();
        }
    }
    EXPECT_EQ(warnings(), 1);
    // The game goes on with the newest value in memory while the file keeps the old one.
    EXPECT_EQ(StoredSettings::GetInt("level"), 6);
    EXPECT_EQ(Files::Read(data / "settings.json"), old);

    std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    // This success also arms the warning again, which is why the next failure counts as the
    // second.
    StoredSettings::Flush();
    EXPECT_THAT(Logged(), testing::Contains("settings.json is written again."));
    StoredSettings::SetInt("level", 7);
    std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    {
        const WithoutOverride asAPlayer;
        StoredSettings::Flush();
    }
    // The folder becomes writable again before the restart. The 7 was never written, so 6 is what
    // comes back.
    std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(warnings(), 2);
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("level"), 6);
}

TEST_F(StorageTest, AnUnreadableFileIsNotTakenForAMissingOne) {
    EXPECT_FALSE(Files::Read(data / "missing"));
    // A folder exists but cannot be read as a file. Taking that for a missing file would let a
    // caller start afresh over data that is still there.
    EXPECT_THROW(Files::Read(data.Path()), FileError);
}

TEST_F(StorageTest, SettingsKeepTheirTypesAcrossARestart) {
    StoredSettings::SetInt("level", 3);
    StoredSettings::SetFloat("volume", 1);
    StoredSettings::SetString("name", "7");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Flush();
    // Removed after it was written once, so the removal itself has to reach the disk.
    StoredSettings::Remove("gone");
    StoredSettings::Flush();
    Restart();

    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    EXPECT_EQ(StoredSettings::GetString("name"), "7");
    // A float of 1 stays a float and a "7" stays text: asking for an int gives the fallback, not a
    // conversion.
    EXPECT_EQ(StoredSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(StorageTest, AValueOfAnAbsurdSizeIsRefusedAndTheKeyKeepsWhatItHad) {
    const std::string huge(StoredSettings::LongestValue + 1, 'x');
    StoredSettings::SetString("cache", "small");
    StoredSettings::SetString("cache", huge);
    EXPECT_EQ(StoredSettings::GetString("cache"), "small");
    // One byte less is exactly the longest value allowed, so no second error follows.
    StoredSettings::SetString("cache", huge.substr(1));
    EXPECT_EQ(StoredSettings::GetString("cache").size(), StoredSettings::LongestValue);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The setting cache is refused")));

    // As a file of an earlier version may hold it.
    Files::Replace(data / "settings.json", fmt::format(R"({{"cache":"{}","level":3}})", huge));
    // Loading applies the same limit, but drops just the one key: the level beside it is kept.
    Restart();
    EXPECT_FALSE(StoredSettings::Has("cache"));
    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The setting cache is refused")));
}

TEST_F(StorageTest, EveryDamagedSettingsFileIsKept) {
    // The first text is cut off, the second is valid JSON but no object. The second copy gets a
    // number so that it does not replace the first.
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

TEST_F(StorageTest, TornSettingsGiveWayToThoseBeforeTheLastWrite) {
    // Two flushes are needed: the second keeps the file with level 1 as the one to fall back on.
    for (const int level : {1, 2}) {
        StoredSettings::SetInt("level", level);
        StoredSettings::Flush();
    }
    Files::Replace(data / "settings.json", "{\"level\": 2,");
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("level"), 1);
    EXPECT_EQ(Files::Read(data / "settings.json.damaged"), "{\"level\": 2,");
    EXPECT_THAT(Logged(), testing::Contains("settings.json is read as it was before its last write."));
}

TEST_F(StorageTest, SettingsThatCouldNotBeWrittenGoWithTheNextFlush) {
    std::filesystem::create_symlink("/dev/full", data / "settings.json.new");
    StoredSettings::SetInt("level", 3);
    StoredSettings::Flush();
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Cannot write")));

    // Nothing was set in between, so this writes only if the failed flush left the settings marked
    // as unsaved.
    StoredSettings::Flush();
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
}

}
