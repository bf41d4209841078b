#pragma once

#include "engine/Content/Loading/ContentFiles.h"

namespace Engine {

/// Turns what is written into plain descriptions: templates are included, parameters filled in and overrides applied.
class TemplateExpander {
public:
    /// Under this key an expanded entity lists the names that its templates gave it.
    static constexpr std::string_view TemplateNamesKey = "template names";

    explicit TemplateExpander(ContentFiles& files) : _files(files) {}

    /// The entities of a scene.
    std::vector<Json> ExpandScene(ContentFile& file);
    /// `path` is a string; `arguments` is a map of values for the file's parameters, or null.
    Json ExpandTemplate(const Json& path, const Json& arguments = {});
    Json ExpandAssetFile(const Json& path, const Json& arguments = {});
    Json ExpandAsset(Json written);

private:
    Json ExpandEntity(Json written);
    void Apply(Json& entity, Json changes);
    void Enter(const Json& path);

    ContentFiles& _files;
    std::vector<std::string> _included; ///< The files that are being expanded, outermost first.
};

}
