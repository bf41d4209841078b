#pragma once

#include "engine/Content/Content.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Scene/Loop.h"

#include <gmock/gmock.h>

namespace Engine {

/// A running engine without a window, data folder or content. An error in the log that the test does not take fails it.
class EngineTest : public testing::Test, public Object {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames of exactly 1/60 s.
    static void StepFrames(int count = 1);
    static void StepSeconds(double seconds);
    /// Shuts the engine down and starts it again with the same files.
    void Reboot();

    /// Makes the game's own content available. Call it before `WriteContent`, which may hide parts of it.
    void MountGameContent();
    /// Writes a content file, such as "Props/Crate.yaml". The text may be indented as a whole.
    void WriteContent(std::string_view file, std::string_view text);
    /// Instantiates one entity, written as in a template.
    Entity& Spawn(std::string_view yaml);
    /// A component on a new entity of its own.
    template <class T> static T& Add() { return Entity::Create("Test").AddComponent<T>(); }

    /// The messages logged so far, at every level.
    const std::vector<std::string>& Logged() const { return _logged; }
    /// The errors and exceptions logged since the last call, which thereby count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// For the test's own files.
    TemporaryFolder folder;

private:
    void Boot();

    std::vector<std::string> _logged;
    std::vector<std::string> _errors;
    int _spawnCount = 0;
    bool _usesGameContent = false;
};

}
