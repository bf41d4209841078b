// A content file, over the game's own content: read as a template or assets, and as a scene, and made into objects.

#include "engine/Content/Content.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/Loop.h"
#include "engine/Scene/Scene.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;

FUZZ_TARGET(ContentFiles) {
    const TemporaryFolder content;
    Files::Replace(content / "Fuzzed.yaml", input);
    Files::Replace(content / "FuzzedScene.scene.yaml", input);
    Content::Mount(Fuzz::GameContent());
    Content::Mount(content.Path());
    try {
        for (const std::string& path : Content::List("Fuzzed"))
            if (auto* entity = dynamic_cast<Entity*>(&Content::LoadAny(path))) Instantiate(*entity);
    } catch (const DataError&) {
    }
    try {
        Content::BuildScene("FuzzedScene");
    } catch (const DataError&) {
    }
    Loop::Shutdown();
}
