/*
 * Drives saving and loading through real files in a temporary folder. Start plays the part of
 * launching the game, and activating the module loads the record. A test changes the live record
 * through Data, writes it with Save and starts again to see what comes back. Release builds keep a
 * wrapped data.bin, with the save before it as a fallback, and development builds a plain
 * data.json. Files that cannot be read are set aside with the extension .damaged.
 */
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "engine/App/Application.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "game/Systems/SaveGameSystem/Persistent.h"
#include "game/Systems/SaveGameSystem/SaveStream.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using namespace std::string_literals;
using namespace testing;

namespace {

class SaveGameSystemTest : public EngineTest {
protected:
    // The folder outlives the reboot, so a second Start finds what the first one saved. It must be
    // open before Activate, which reads from it.
    void Start(bool isDevelopmentBuild = false) {
        Reboot();
        Application::SetInfo({.isDevelopmentBuild = isDevelopmentBuild});
        DataFolder::Open(data.Path());
        SaveGameSystemModule().Activate();
    }

    /// The contents of the files that were set aside, which are then removed.
    std::vector<std::string> TakeDamaged() const {
        std::vector<std::string> damaged;
        for (const auto& entry : std::filesystem::directory_iterator(data / "Persistent")) {
            if (entry.path().extension() != ".damaged") continue;
            damaged.push_back(*Files::Read(entry));
            Files::Remove(entry);
        }
        return damaged;
    }

    // Must be declared before the two paths, which are built from it when the fixture is
    // constructed.
    TemporaryFolder data;
    const std::filesystem::path bin = data / "Persistent/data.bin";
    const std::filesystem::path json = data / "Persistent/data.json";
};

TEST_F(SaveGameSystemTest, ProgressIsThereAgainAfterARestart) {
    Start();
    // Starting a new game writes nothing; the file appears with the first save.
    EXPECT_FALSE(Files::Exists(bin));
    SaveUtility::SetCurrencyAmount(SaveGameSystem::Data(), 717462808, 250);
    // At this size a double holds only multiples of 16, so the final 1 survives only if the number
    // stays an integer throughout.
    SaveGameSystem::Data().lastOffer = 134'000'000'000'000'001;
    Velmor::Core::SaveGameProvider::Instance().ProvidedValue()->Save();

    const std::string bytes = *Files::Read(bin);
    EXPECT_THAT(bytes, HasSubstr(R"("currencyIds":[717462808],"currencyAmounts":[250])"));
    EXPECT_THAT(bytes,
                EndsWith(R"("followerData":{"unlockedFollowers":[],"currentFollower":{"id":0},"buddyName":"Buddy"},)"
                         R"("NoAdsUnlocked":false,"lastShownAppLaunchOfferIndex":0,"shownOffers":[],"Coins":0,)"
                         R"("storePurchases":{"grantedProducts":[],"grantedReceipts":[],"subscriptionsPaidUntil":{}}})"
                         "\x0B"));
    Start();
    EXPECT_EQ(SaveUtility::GetCurrencyAmount(SaveGameSystem::Data(), 717462808), 250);
    EXPECT_EQ(SaveGameSystem::Data().lastOffer, 134'000'000'000'000'001);
    // A member added to the written record or removed from it changes this count.
    EXPECT_EQ(WriteValue(SaveGameSystem::Data()).Members().size(), 111u);
}

TEST_F(SaveGameSystemTest, EachKindOfBuildKeepsToItsOwnFile) {
    // The unknown member and the bytes after the end of the wrapped text are ignored on loading.
    Files::Replace(bin, SaveStream::Wrap(R"({"NextUnlockIndex":3,"unknown":[1]})") + "left over");
    // The development build looks for data.json, finds none and starts from the defaults, whatever
    // data.bin holds.
    Start(true);
    EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 0);
    SaveGameSystem::Save();
    EXPECT_THAT(*Files::Read(json), StartsWith(R"({"CosmeticsUnlockStatus":[true,true],"SelectedSkinIndex":0,)"));

    Start();
    EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 3);
    // A member absent from the file keeps its default, here 21.
    EXPECT_EQ(SaveGameSystem::Data().ChallengeLevel_StartLevelIndex, 21);

    // Removes the files of both kinds of build, although a release build is running.
    SaveGameSystem::DeleteSave();
    EXPECT_TRUE(std::filesystem::is_empty(data / "Persistent"));
    EXPECT_THROW(Persistent::LoadFile(data / "data.txt"), std::invalid_argument);
}

TEST(SaveStreamTest, TheLengthTakesASecondByteFrom128On) {
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. These 22
    // bytes put the length at index 22.
    const std::string start = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
    // Each length byte carries seven bits, lowest first, and its high bit says that another
    // follows. 128 is 0 plus 1 times 128, hence 80 01, and 16384 is 1 times 128 times 128, hence
    // 80 80 01.
    for (const auto& [length, prefix] : {std::pair{127, "\x7F"}, {128, "\x80\x01"}, {16384, "\x80\x80\x01"}}) {
        const std::string text(length, 'x');
        EXPECT_EQ(SaveStream::Wrap(text), start + prefix + text + "\x0B");
        EXPECT_EQ(SaveStream::Unwrap(start + prefix + text + "\x0B"), text);
    }
}

TEST_F(SaveGameSystemTest, ADamagedFileIsKeptAsideAndANewRecordStarts) {
    const std::string whole = SaveStream::Wrap(R"({"NextUnlockIndex":3})");
    // The first three are well wrapped but hold a member of the wrong type, an array instead of a
    // record, and unfinished JSON. The others spoil the wrapper: the text has 21 bytes, so its
    // length is the single byte at index 22. The zero byte needs the s suffix, or the replacement
    // would be empty. In the last entry the length runs on for twenty bytes without an end.
    std::vector<std::string> files = {
        SaveStream::Wrap(R"({"NextUnlockIndex":3,"currencyIds":"many"})"),
        SaveStream::Wrap("[3]"),
        SaveStream::Wrap("{"),
        std::string(whole).replace(17, 1, "\x05"),                 // The root is no string.
        std::string(whole).replace(22, 1, "\0"s),                  // The text is said to be empty.
        std::string(whole).replace(22, 1, "\xFF\xFF\xFF\xFF\x7F"), // It is said to be huge.
        std::string(whole).replace(22, 1, std::string(20, '\xFF')),
    };
    // Cuts the 45 bytes to the lengths 1 to 43. Length 0 is left out because an empty file counts
    // as a new game, and so is 44, which lacks only the closing byte.
    for (size_t length = 1; length < whole.size() - 1; ++length) files.push_back(whole.substr(0, length));

    for (const std::string& bytes : files) {
        SCOPED_TRACE(PrintToString(bytes));
        Files::Replace(bin, bytes);
        Start();
        EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 0);
        EXPECT_THAT(TakeDamaged(), ElementsAre(bytes));
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("data.bin is damaged")));
}

TEST_F(SaveGameSystemTest, ATornOrMissingFileGivesWayToTheSaveBeforeIt) {
    Start();
    SaveGameSystem::Data().NextUnlockIndex = 1;
    SaveGameSystem::Save();
    SaveGameSystem::Data().NextUnlockIndex = 2;
    // The second save turns the first into the fallback, so data.bin holds 2 and the fallback 1.
    SaveGameSystem::Save();
    const std::string whole = *Files::Read(bin);

    // Half a file, and none.
    for (const bool isTorn : {true, false}) {
        if (isTorn)
            Files::Replace(bin, whole.substr(0, whole.size() / 2));
        else
            Files::Remove(bin);
        Start();
        EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 1);
        EXPECT_EQ(TakeDamaged().size(), isTorn ? 1u : 0u);
        SaveGameSystem::Data().NextUnlockIndex = 2;
        // There was no good data.bin to move, so this save must leave the fallback at 1, which the
        // second round loads again.
        SaveGameSystem::Save();
        Start();
        EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 2);
    }
    // The fallback has to go too, or the next start would bring back 1.
    SaveGameSystem::DeleteSave();
    Start();
    EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 0);
}

TEST_F(SaveGameSystemTest, AnEmptyFileIsANewGameUnlessTheSaveBeforeItHoldsOne) {
    const std::filesystem::path previous = data / "Persistent/data.previous.bin";
    for (const std::string& bytes :
         {""s, SaveStream::Wrap(""), SaveStream::Wrap("null"), SaveStream::Wrap(" null\n")}) {
        SCOPED_TRACE(PrintToString(bytes));
        // The round before leaves a fallback behind, which would keep this one from being a new
        // game.
        Files::Remove(previous);
        Files::Replace(bin, bytes);
        Start();
        EXPECT_TRUE(SaveGameSystem::IsLoaded());
        EXPECT_THAT(TakeDamaged(), IsEmpty());
        // What holds nothing never becomes the copy to fall back on.
        SaveGameSystem::Save();
        EXPECT_FALSE(Files::Exists(previous));

        // With a fallback that holds a record, the same bytes count as damage: they are set aside
        // and 4 is loaded.
        Files::Replace(previous, SaveStream::Wrap(R"({"NextUnlockIndex":4})"));
        Files::Replace(bin, bytes);
        Start();
        EXPECT_EQ(SaveGameSystem::Data().NextUnlockIndex, 4);
        EXPECT_THAT(TakeDamaged(), ElementsAre(bytes));
        SaveGameSystem::Data().NextUnlockIndex = 5;
        SaveGameSystem::Save();
        // The first save found no file to move, so the fallback kept 4. The second moves the 5
        // there.
        EXPECT_EQ(Persistent::LoadFile(previous).NextUnlockIndex, 4);
        SaveGameSystem::Save();
        EXPECT_EQ(Persistent::LoadFile(previous).NextUnlockIndex, 5);
    }
}

TEST_F(SaveGameSystemTest, OneSaveHoldsBackEverySaveWithinItAndSavesOnceAtItsEnd) {
    Start();
    {
        // While a OneSave lives, Save writes nothing. The end of the inner scope does not write
        // either; only the end of the outer one does.
        const SaveGameSystem::OneSave outer;
        SaveGameSystem::Data().NextUnlockIndex = 1;
        SaveGameSystem::Save();
        {
            const SaveGameSystem::OneSave inner;
            SaveGameSystem::Data().UnlockProgress = 2;
            SaveGameSystem::Save();
        }
        EXPECT_FALSE(Files::Exists(bin));
    }
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().UnlockProgress, 2);

    try {
        const SaveGameSystem::OneSave failing;
        SaveGameSystem::Data().NextUnlockIndex = 3;
        SaveGameSystem::Save();
        throw std::runtime_error("the grant failed");
    } catch (const std::runtime_error&) {
    }
    // GetReadOnlyData gives the record as last saved. A scope left by an exception does not write,
    // but the live record keeps its 3, which the plain Save below stores.
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().NextUnlockIndex, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    SaveGameSystem::Save();
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().NextUnlockIndex, 3);
}

TEST_F(SaveGameSystemTest, AWriteThatFailsIsReportedAndTheGameGoesOn) {
    Start();
    Files::Replace(data / "Persistent", "a file where the folder belongs");
    SaveGameSystem::AddFailCountForNormalLevel(0);
    SaveGameSystem::AddFailCountForNormalLevel(0);
    // Two changes give one error, as a failure that goes on is not reported again. The counts stay
    // in memory.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The game was not saved.")));
    EXPECT_EQ(SaveGameSystem::GetFailCountForLevel(0), 2);

    Files::Remove(data / "Persistent");
    // A save that succeeds ends the failure, so the next one is reported anew. It also creates the
    // folder, which has to be cleared away below.
    SaveGameSystem::Save();
    EXPECT_THAT(Logged(), Contains("The game is saved again."));
    std::filesystem::remove_all(data / "Persistent");
    Files::Replace(data / "Persistent", "a file where the folder belongs");
    SaveGameSystem::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The game was not saved.")));
}

TEST_F(SaveGameSystemTest, ThoseWhoWaitForTheLoadFindTheRecord) {
    std::vector<std::string> names;
    const auto readName = [&](auto...) { names.push_back(SaveGameSystem::Data().FeedTheKitty_Name); };
    SaveGameSystem::WhenLoaded(this, readName);
    EXPECT_THAT(names, IsEmpty());

    SaveGameSystemModule().Activate();
    // Activate has already loaded the record, and this further Load must not call the waiting
    // reader a second time.
    SaveGameSystem::Load();
    EXPECT_THAT(names, ElementsAre("Kitty"));
    // Once the record is loaded, the reader is called at once.
    SaveGameSystem::WhenLoaded(this, readName);
    EXPECT_THAT(names, SizeIs(2));

    struct OtherRecord : Velmor::Core::ISaveData {};
    EXPECT_FALSE(Velmor::Core::SaveGameProvider::Instance().ProvidedValue()->GetSaveData<OtherRecord>());
}

TEST_F(SaveGameSystemTest, FailsAreCountedByLevelWithinTheList) {
    Start();
    // Merely asking for index 3 grows the list to four zeros.
    EXPECT_EQ(SaveGameSystem::GetFailCountForLevel(3), 0);
    EXPECT_THAT(SaveGameSystem::GetReadOnlyData().NumOfFailsInLevel, ElementsAre(0, 0, 0, 0));

    // Index 4 grows the list by one. -1 is refused with an error and 100'001 without one, which
    // keeps the list at five entries.
    for (const int index : {1, 1, 4, -1, 100'001}) SaveGameSystem::AddFailCountForNormalLevel(index);
    EXPECT_EQ(SaveGameSystem::GetFailCountForLevel(1), 2);
    EXPECT_EQ(SaveGameSystem::GetFailCountForLevel(-1), 0);
    EXPECT_EQ(SaveGameSystem::GetFailCountForLevel(100'001), 0);
    EXPECT_THAT(SaveGameSystem::GetReadOnlyData().NumOfFailsInLevel, ElementsAre(0, 2, 0, 0, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot add fail count for level. Level index is less than 0!",
                                          "Level index is less than 0!"));
}

}

}
