/*
 * Runs the engine inside a test and checks its log at the end. Boot listens to the log before it
 * mounts content, so that loading errors are caught as well. WriteContent and Spawn put text into
 * files of the temporary folder and mount it again, so that the engine sees them.
 */
#include "tests/Support/EngineTest.h"

#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "tests/Support/ProjectFolder.h"

namespace Engine {

namespace {

/// Takes away the line break that opens a raw string, and the indentation of its first line from every line.
std::string Dedent(std::string_view text) {
    if (!text.starts_with('\n')) return std::string(text);
    text.remove_prefix(1);
    const size_t indent = text.find_first_not_of(' ');
    std::string result;
    // After a first line indented by 4, a line indented by 6 keeps 2, and one indented by 2 loses
    // just those. The size keeps blank lines in range.
    for (const std::string& line : Text::Split(text, '\n'))
        result += line.substr(std::min({indent, line.find_first_not_of(' '), line.size()})) + '\n';
    return result;
}

}

EngineTest::EngineTest() {
    std::filesystem::create_directory(folder / "content");
    Boot();
}

EngineTest::~EngineTest() {
    // Comes before the check, so that errors logged while stopping count too.
    Loop::Shutdown();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "The engine logged errors that the test did not take.";
}

void EngineTest::Boot() {
    Log::OnEntry.Subscribe(this, [this](const LogEntry& entry) {
        _logged.push_back(entry.message);
        if (entry.level >= ELogLevel::Error)
            _errors.push_back(entry.origin.empty() ? entry.message : entry.origin + ": " + entry.message);
    });
    if (_usesGameContent) MountGameContent();
    Content::Mount(folder / "content");
}

void EngineTest::Reboot() {
    Loop::Shutdown();
    Boot();
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Loop::Step();
}

void EngineTest::StepSeconds(double seconds) {
    // At 1/60 s a frame, 1.5 s makes 90 frames.
    StepFrames(static_cast<int>(std::lround(seconds / Loop::FixedFrame)));
}

void EngineTest::MountGameContent() {
    // Remembered so that Reboot mounts it again.
    _usesGameContent = true;
    Content::Mount(ProjectFolder() / "content");
}

void EngineTest::WriteContent(std::string_view file, std::string_view text) {
    Files::Replace(folder / "content" / file, Dedent(text));
    Content::Mount(folder / "content");
}

Entity& EngineTest::Spawn(std::string_view yaml) {
    const std::string path = fmt::format("Spawned{}", ++_spawnCount);
    WriteContent(path + ".yaml", yaml);
    return Instantiate(Content::LoadTemplate(path));
}

}
