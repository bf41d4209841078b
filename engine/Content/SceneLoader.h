#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Scene/Scene.h"

namespace Engine {

enum class ELoadMode {
    Single,   ///< Closes the open scenes first.
    Additive, ///< Leaves them open.
};

/// Loads and unloads scenes, in the order of the requests, at the start of the next frame.
class SceneLoader {
public:
    /// `name` is a scene's path or file name. The task fails with a `DataError`, and nothing changes, when there is no
    /// such scene or its file is wrong.
    static Task<Ref<Scene>> Load(std::string name, ELoadMode mode = ELoadMode::Single);
    /// Succeeds also when the scene is gone already.
    static Task<> Unload(Ref<Scene> scene);
    /// For start-up, tools and tests: never from a hook.
    static Scene& LoadNow(std::string_view name, ELoadMode mode = ELoadMode::Single);
};

}
