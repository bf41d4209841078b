/*
 * Builds the objects of a level under one parent transform and links them once all have finished
 * loading. Loading starts for every object at once, each with its own handle, and a completion
 * callback passes on the parent index and custom data. Only then does a second pass let objects
 * look each other up through this loader. The handle list is both the owner of the objects and the
 * index space for those look-ups.
 */
#include "framework/LevelContent/LevelContentLoader.h"

namespace Velmor::LevelContent {

using namespace Engine;
using namespace AssetHandles;

ENGINE_TYPE(LevelContentLoader, Component, ILevelObjectsManager);

void LevelContentLoader::Describe(TypeBuilder<LevelContentLoader>& type) {
    type.Field("parent", &LevelContentLoader::parent);
}

Task<> LevelContentLoader::LoadLevelContent(Ref<LevelContentData> content, bool rotate180) {
    DisposeLevelContents();
    // Sets the angle rather than adding to it, so a load without rotation undoes an earlier half
    // turn.
    parent->SetEuler({0, rotate180 ? 180 : 0, 0});
    // The task is kept so that DisposeLevelContents can cancel it.
    return _build = Build(content);
}

Task<> LevelContentLoader::Build(Ref<LevelContentData> content) {
    for (const LevelObjectData& object : content->DeserializeData()) StartObject(object, content);
    // A failed handle also leaves the Loading state, so one bad object does not hold up the rest.
    co_await Until([this] {
        return std::ranges::count(_levelObjectHandles, EAsyncHandleState::Loading, &ObjectHandle::State) == 0;
    });

    // Linking waits for all objects because a parent may come later in the list: object 0 can name
    // object 2. Failed ones have no component and are skipped.
    for (const auto& handle : _levelObjectHandles)
        if (const Ref<ALevelObject> object = handle->SubAsset())
            Guarded(object.Get(), [&] { object->HandleLoadComplete(*this); });
}

void LevelContentLoader::StartObject(const LevelObjectData& object, Ref<LevelContentData> content) {
    const std::optional<AssetReference> reference = content->TryGetAssetReference(object);
    // An object without a template takes no slot, which shifts the later ones: if the second of
    // three has none, the third gets index 1. Parent indices count in this way.
    if (!reference) return;

    ObjectHandle& handle = *_levelObjectHandles.emplace_back(std::make_unique<ObjectHandle>(*reference));
    // Subscribed before the load starts, so that no completion is missed. The object is captured
    // by value because the list it comes from is gone once Build's loop ends.
    handle.OnComplete.Subscribe(this, [object, content](const Result<ALevelObject>& result) {
        if (!result.Instance)
            return Log::Error("Failed to load level object at lookup index: {} with handle id: {}", object.Lookup,
                              result.Id);
        result.Instance->SetParentIndex(object.ParentIndex);
        if (!object.CustomData.empty()) result.Instance->ApplyCustomData(object.CustomData, content->GetAssetLookUp());
    });
    handle.InstantiateAsync(InstantiationData::Local(object.WorldPosition.ToVector3(), object.LocalRotation.ToVector3(),
                                                     object.LocalScale.ToVector3()),
                            parent->GetEntity());
}

void LevelContentLoader::DisposeLevelContents() {
    // The build is cancelled before its handles go, since it reads this list while it waits and
    // links.
    _build.Cancel();
    _levelObjectHandles.clear();
}

Ref<ALevelObject> LevelContentLoader::GetLevelObjectAtIndex(int index) const {
    if (index < 0 || index >= std::ssize(_levelObjectHandles)) {
        Log::Error("Invalid Level Object Index: {} Level object count: {}", index, _levelObjectHandles.size());
        return {};
    }
    const ObjectHandle& handle = *_levelObjectHandles[index];
    if (handle.State() != EAsyncHandleState::Loaded)
        Log::Error("Level Object at Index: {} has not been loaded!", index);
    return handle.SubAsset();
}

}
