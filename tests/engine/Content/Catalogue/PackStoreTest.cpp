/*
 * Tests downloading content packs from end to end. Publish packs a real folder with the system's
 * tar, lists the archive in a catalogue and has a loopback server offer it; Download then steps
 * frames until the fetch is over. The data folder outlives a Restart within a test, so a pack that
 * was fetched earlier can be mounted again, refused as outdated or found half unpacked. The tests
 * judge the outcome by what Content can find, by the size still to be downloaded and by the
 * requests the server has seen.
 */
#include "engine/Content/Catalogue/Catalogue.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/LoopbackServer.h"
#include "tests/Support/Process.h"

namespace Engine {

using testing::HasSubstr;

class PackStoreTest : public EngineTest {
protected:
    // Written beside the content folder and not into it, so that the scene can be reached only
    // through a pack.
    PackStoreTest() { Files::Replace(folder / "Winter/Deep/Lodge.scene.yaml", "entities: [{name: Stove}]"); }

    /// Makes Winter.tar as the documentation says, lists it in the catalogue, and starts anew. Answers its bytes.
    /// A `sha256` or `source` that is given is listed in place of the right one.
    std::string Publish(std::string_view tarArguments = ".", std::string sha256 = "", std::string source = "") {
        // With -C the names in the archive are relative to Winter, and -P keeps absolute names and
        // ".." as they are, which the packs that reach out of their folder need. cksum prints
        // checksum, size and name, and sha256sum prints digest and name, so once line ends are
        // spaces the words at 0, 1 and 3 are checksum, size and digest.
        constexpr auto Script =
            "cd '{}' && tar --format=ustar -C Winter -Pcf Winter.tar {} && cksum Winter.tar && sha256sum Winter.tar";
        Process shell({"sh", "-c", fmt::format(Script, folder.Path().string(), tarArguments)});
        EXPECT_EQ(shell.Wait(), 0) << shell.Errors();
        const std::vector<std::string> printed = Text::Split(Text::Replace(shell.Output(), "\n", " "), ' ');
        // Doubled braces come out of fmt as single ones. The label names the parent folder Levels,
        // so a download of "Everything" has to find out by itself that it needs the pack Winter.
        WriteContent("Catalogue.yaml",
                     fmt::format(R"(
            type: CatalogueIndex
            aliases: {{Level_12: Levels/Winter/Deep/Lodge}}
            labels: {{Everything: [Levels]}}
            packs: {{Winter: {{folder: Levels/Winter, checksum: {}, size: {}, sha256: {}}}}}
            packSource: {})",
                                 printed.at(0), printed.at(1), sha256.empty() ? printed.at(3) : sha256,
                                 source.empty() ? server.Url() : source));
        // The catalogue has just been rewritten, so the engine must start anew to read it and to
        // decide whether a pack on disk still matches.
        Restart();
        const std::string archive = *Files::Read(folder / "Winter.tar");
        server.Answer(200, archive);
        return archive;
    }

    // The order matters: Reboot gives a fresh engine, which needs its data folder opened before
    // the packs stored there can be mounted.
    void Restart() {
        Reboot();
        DataFolder::Open(folder / "data");
        Catalogue::MountDownloadedPacks();
    }

    // Steps frames before each look at the condition, as downloads and loads move on with the
    // frames. A failed ASSERT leaves only this function, and the caller goes on.
    static void StepUntil(const std::function<bool()>& holds) {
        ASSERT_TRUE(Eventually([&] {
            StepFrames();
            return holds();
        }));
    }

    /// Why the download failed; empty if it did not.
    static std::string Download(std::string label = "Winter") {
        const Task<> download = Catalogue::Download(std::move(label));
        StepUntil([&] { return !download.IsPending(); });
        return download.HasSucceeded() ? "" : MessageOf(download.Error());
    }

    // Asks by path and not by the alias Level_12, because the catalogue lists the alias whether or
    // not the pack is there.
    static bool IsThere() { return Content::Exists("Levels/Winter/Deep/Lodge"); }

    LoopbackServer server;
};

TEST_F(PackStoreTest, APackIsFetchedOnceAndStaysUntilItsChecksumChanges) {
    const std::string archive = Publish();
    // A pack that is listed but not yet downloaded is no mistake in the content.
    EXPECT_THAT(Content::LoadEverything(), testing::IsEmpty());
    EXPECT_EQ(Catalogue::DownloadSize("Everything"), std::ssize(archive));

    // Begun before the pack is there: the load must wait for the download and then succeed, not
    // fail at once.
    const auto level = Catalogue::LoadScene("Level_12");
    EXPECT_EQ(Download("Everything"), "");
    StepFrames();
    EXPECT_TRUE(level.HasSucceeded() && Scenes::FindByName("Stove"));

    // Now the pack comes from the data folder. Nothing is left to download, so a further Download
    // succeeds without a second request.
    Restart();
    EXPECT_TRUE(IsThere());
    EXPECT_EQ(Catalogue::DownloadSize("Winter"), 0);
    EXPECT_EQ(Download(), "");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/Winter.tar");

    // One more file changes the archive and so its checksum. The copy from before no longer fits
    // the catalogue and must not be mounted.
    Files::Replace(folder / "Winter/Sled.yaml", "name: Sled");
    Publish();
    EXPECT_FALSE(IsThere());
    // The source may also be a folder. The count of requests stays at 1, which proves that the
    // server was not asked.
    Catalogue::SetPackSource(folder.Path());
    EXPECT_EQ(Download(), "");
    EXPECT_TRUE(IsThere() && Content::Exists("Levels/Winter/Sled"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(PackStoreTest, ABrokenDownloadLeavesNothingAndCanBeTriedAgain) {
    const std::string archive = Publish();
    // In turn: a bad status with the right body, an empty body, a body cut short, and one of the
    // right length with other content. "Stove" and "Stone" both have five letters, so the size
    // alone can't tell the last one.
    const std::pair<int, std::string> answers[] = {
        {404, archive}, {200, ""}, {200, archive.substr(0, 2048)}, {200, Text::Replace(archive, "Stove", "Stone")}};
    for (const auto& [status, body] : answers) {
        server.Answer(status, body);
        const auto level = Catalogue::LoadScene("Level_12");
        // Letting go of one load must not take the other one along: `level` still has to end as
        // failed, and not as an invalid key.
        Catalogue::LoadScene("Level_12").Release();
        EXPECT_THAT(Download(), HasSubstr("could not be downloaded"));
        StepFrames();
        EXPECT_TRUE(level.Status() == EOperationStatus::Failed && !level.HasInvalidKey());
        EXPECT_EQ(Catalogue::DownloadSize("Winter"), std::ssize(archive));
    }
    EXPECT_THAT(Download("Summer"), HasSubstr("no label"));

    // A server that never answers keeps the download open. Waiting for its request makes sure that
    // the restart comes in the middle of it.
    server.StaySilent();
    const size_t requests = server.Requests().size();
    Catalogue::Download("Winter");
    StepUntil([&] { return server.Requests().size() > requests; });
    // Stands for a file that an interrupted unpacking left behind. It must neither count as
    // content after the restart nor slip into the pack that is downloaded next.
    Files::Replace(folder / "data/Packs/Winter/unfinished/Levels/Winter/Half.yaml", "name:");
    Restart();
    EXPECT_FALSE(IsThere());

    server.Answer(200, archive);
    EXPECT_EQ(Download(), "");
    EXPECT_TRUE(IsThere() && !Content::Exists("Levels/Winter/Half"));
}

TEST_F(PackStoreTest, APackComesOnlyOverHttpsOrFromAFolderAndOnlyWithTheDigestThatTheCatalogueLists) {
    // Checksum and size are still the right ones, so only the digest can be the reason for the
    // refusal.
    Publish(".", std::string(64, '0'));
    EXPECT_THAT(Download(), HasSubstr("sha256 is not the one"));
    EXPECT_FALSE(IsThere());

    Publish(".", "", "http://example.org/packs");
    EXPECT_THAT(Download(), HasSubstr("only from an HTTPS address or a folder"));
    EXPECT_FALSE(IsThere());

    WriteContent("Catalogue.yaml", "{type: CatalogueIndex, packs: {Winter: {folder: Levels/Winter, size: 9}}}");
    Reboot();
    EXPECT_THAT(Content::LoadEverything(), testing::Contains(HasSubstr("needs its sha256")));
}

// In each archive the sound folder Deep comes before the bad entry, so a pack that was unpacked up
// to the mistake would show up in IsThere.
TEST_F(PackStoreTest, APackThatReachesOutOfItsFolderOrCannotBeMountedIsRefusedWhole) {
    const std::filesystem::path escaped = folder / "Escaped";
    Files::Replace(folder / "Winter/Bait.yaml", "name: Bait");
    std::filesystem::create_directory_symlink(folder.Path(), folder / "Winter/Link");
    // The transform renames Bait.yaml inside the archive. Six steps up from
    // data/Packs/Winter/unfinished/Levels/Winter end in the test's folder, where Escaped would
    // appear. The third pack brings a link to that folder and then a file to be written through
    // it. In the last, Lodge.svg and Lodge.scene.yaml would share one content path, since the
    // endings don't count.
    const std::pair<std::string, std::string> packs[] = {
        {"Deep Bait.yaml --transform=s,Bait.yaml,../../../../../../Escaped,", "leads out"},
        {"Deep Bait.yaml --transform=s,Bait.yaml," + escaped.string() + ",", "leads out"},
        {"Deep Link Bait.yaml --transform=s,Bait.yaml,Link/Escaped,", "neither a file nor a folder"},
        {"Deep Bait.yaml --transform=s,Bait.yaml,Deep/Lodge.svg,", "same path"}};
    for (const auto& [arguments, reason] : packs) {
        Publish(arguments);
        EXPECT_THAT(Download(), HasSubstr(reason));
        EXPECT_FALSE(Files::Exists(escaped) || IsThere());
        // A refused pack still counts as not downloaded.
        EXPECT_GT(Catalogue::DownloadSize("Winter"), 0);
    }
}

}
