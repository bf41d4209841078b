#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Content/Catalogue/Operation.h"
#include "engine/Content/SceneLoader.h"

namespace Engine {

/// Content by key, without blocking the caller. A key is a content path or an alias; see docs/content.md.
/// Operations complete at the start of a later frame, in the order they were asked for, except that one whose pack is
/// missing waits for its download. Each stays live, also after a failure, until it is released.
class Catalogue {
public:
    /// `T` is a class of asset or, for a template, `Entity` or a component of its root.
    template <class T> static OperationOf<T> Load(std::string key) { return Load(std::move(key), Wanted::Of<T>()); }
    template <class T> static OperationOf<T> Load(const AssetReferenceOf<T>& asset) { return Load<T>(asset.Key()); }
    /// Those assets or templates of a label that are a `T`, as the operation's `Results`.
    template <class T> static OperationOf<T> LoadLabel(std::string label) {
        return LoadLabel(std::move(label), Wanted::Of<T>());
    }

    /// With the template's local placement. Fails if the parent is destroyed meanwhile.
    static OperationOf<Entity> Instantiate(std::string key, Ref<Entity> parent = {});
    /// At a place in the world.
    static OperationOf<Entity> Instantiate(std::string key, Vec3 position, Quat rotation, Ref<Entity> parent = {});
    /// Releases the operation that made `instance`. Answers false, and does nothing, when none did.
    static bool ReleaseInstance(const Entity& instance);

    /// A scene that is here is also known by its file name.
    static OperationOf<Scene> LoadScene(std::string key, ELoadMode mode = ELoadMode::Additive);
    /// Releases the operation, and ends when its scene is gone.
    static Task<> UnloadScene(OperationOf<Scene> load);

    /// How many operations are valid: for finding those that were never released.
    static int LiveOperationCount();

    /// The bytes that `Download` would fetch; 0 also for an unknown label.
    static int64_t DownloadSize(std::string_view label);
    /// Brings and mounts the packs of a label. Fails with `InvalidKeyError`, or with why a pack did not arrive.
    static Task<> Download(std::string label);
    /// A URL or a folder, in place of the `packSource` of the catalogue's file.
    static void SetPackSource(std::string source);
    /// For start-up: makes what earlier runs downloaded a part of the content.
    static void MountDownloadedPacks();

private:
    static Operation Load(std::string key, Wanted wanted);
    static Operation LoadLabel(std::string label, Wanted wanted);
};

}
