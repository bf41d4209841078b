#pragma once

#include "engine/Content/Asset.h"
#include "engine/Content/Loading/ContentFiles.h"
#include "engine/Scene/Scene.h"

namespace Engine {

/// What stands behind `Content`: it owns the loaded assets and templates, and resolves references to them.
/// Paths are `Json` strings here, so that an error can name the line that asked.
class Library final : public ReferenceResolver {
public:
    Library() { Install(*this); }

    Object& Resolve(const Json& reference, Wanted wanted, const Object* holder) override;
    Json PathTo(const Object& target, const Object* holder) override;

    Asset& LoadAsset(const Json& path, Wanted wanted);
    Entity& LoadTemplate(const Json& path);
    Object& LoadAny(const Json& path, Wanted wanted);
    std::unique_ptr<Scene> BuildScene(const Json& path);

    ContentFiles files;
    bool isLoadingEverything = false;

private:
    Asset& Import(const std::string& path, ContentFile& file);
    Asset& LoadInPlace(const Json& written, const Type& base);
    Asset& Keep(const std::string& key, const Type& type, std::string_view path,
                const std::function<void(Asset&)>& fill);

    /// By path; those written in place, by their line and text.
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    /// Each template is the one root of a scene that is never opened.
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> _templates;
    /// A scene's fields may open another.
    int _scenesBuilding = 0;
};

}
