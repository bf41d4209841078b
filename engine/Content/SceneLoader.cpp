/*
 * Puts off scene loads and unloads to the Services phase. Each request is a coroutine that queues
 * a turn and awaits it; Serve completes the turns in order, and each coroutine then goes on to
 * load or close its scene.
 */
#include "engine/Content/SceneLoader.h"

#include "engine/Content/Content.h"
#include "engine/Scene/Loop.h"

namespace Engine {

namespace {

/// Holds requests until the start of the next frame, when no hook is running.
class SceneRequests final : public Object {
public:
    SceneRequests() { Loop::On(EPhase::Services).Subscribe(this, &SceneRequests::Serve); }

    Task<Ref<Scene>> Load(std::string name, ELoadMode mode) {
        co_await Turn();
        co_return SceneLoader::LoadNow(name, mode);
    }

    Task<> Unload(Ref<Scene> scene) {
        co_await Turn();
        if (scene) Scenes::Close(*scene);
    }

private:
    Task<> Turn() { return _turns.emplace_back().GetTask(); }

    void Serve() {
        // Succeed resumes the request inside this call, and what that runs may queue another turn.
        // The list is emptied first, so the new turn waits for the next Serve.
        for (const TaskSource<>& turn : std::exchange(_turns, {})) turn.Succeed();
    }

    std::vector<TaskSource<>> _turns;
};

Global<SceneRequests> sceneRequests;

}

Task<Ref<Scene>> SceneLoader::Load(std::string name, ELoadMode mode) {
    return sceneRequests->Load(std::move(name), mode);
}

Task<> SceneLoader::Unload(Ref<Scene> scene) {
    return sceneRequests->Unload(scene);
}

Scene& SceneLoader::LoadNow(std::string_view name, ELoadMode mode) {
    // Built before anything is closed, so that a failure here leaves the open scenes as they were.
    std::unique_ptr<Scene> scene = Content::BuildScene(Content::FindScene(name).value_or(std::string(name)));
    if (mode == ELoadMode::Single)
        while (!Scenes::All().empty()) Scenes::Close(*Scenes::All().back());
    return Scenes::Open(std::move(scene));
}

}
