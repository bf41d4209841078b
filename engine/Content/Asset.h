#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Engine {

/// Shared data that is written in a content file. It is loaded when first asked for and kept until shutdown, so a
/// change to it is seen by all who use it. `OnFieldsChanged` runs once its fields are read; a `DataError` thrown there
/// is reported with the asset's file and line. Leave work that is slow, or needs a device, until first use.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>& type);

    /// The "name" that it was given; else the last part of its path; else, for one written in place, its type's name.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Empty for an asset that is written in place or made at run time.
    const std::string& Path() const { return _path; }
    std::string DebugName() const override { return _path.empty() ? name : _path; }

private:
    friend class Library;

    std::string name;
    std::string _path;
};

/// An attribute: files that end in `extension` (".svg") are assets of this type, which `import` fills from their bytes.
struct FileImporter {
    std::string extension;
    void (*import)(Asset& asset, std::string bytes);
};

}
