#pragma once

#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::LevelManagement {

/// Names a scene by its content path.
struct SceneReference {
    void Read(const Engine::Json& from) { scenePath = from.AsString(); }
    Engine::Json Write() const { return scenePath; }

    std::string scenePath;
};

/// One level.
class LevelDefinition : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<LevelDefinition>& type);

    /// The last part of its scene's path.
    std::string SceneName() const { return sceneReference.scenePath.substr(sceneReference.scenePath.rfind('/') + 1); }

private:
    SceneReference sceneReference;
};

class MainLevelDefinition final : public LevelDefinition {};

}
