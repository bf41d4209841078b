#pragma once

#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "framework/LevelContent/LevelObject.h"

namespace Velmor::LevelContent {

/// Makes the objects of one content asset, and holds them until the next.
class LevelContentLoader final : public Engine::Component, public ILevelObjectsManager {
public:
    static void Describe(Engine::TypeBuilder<LevelContentLoader>& type);

    /// Ends when every object has been made or has failed, and they are linked. A later load cancels it.
    Engine::Task<> LoadLevelContent(Engine::Ref<LevelContentData> content, bool rotate180);
    void DisposeLevelContents();
    Engine::Ref<ALevelObject> GetLevelObjectAtIndex(int index) const override;

private:
    using ObjectHandle = AssetHandles::AsyncComponentHandle<ALevelObject>;

    Engine::Task<> Build(Engine::Ref<LevelContentData> content);
    void StartObject(const LevelObjectData& object, Engine::Ref<LevelContentData> content);

    Engine::Ref<Engine::Transform> parent;
    std::vector<std::unique_ptr<ObjectHandle>> _levelObjectHandles;
    Engine::Task<> _build;
};

}
