#pragma once

#include "engine/Content/Asset.h"

namespace Engine {

/// A folder of content that is not shipped, but downloaded as one tar file.
struct Pack {
    static void Describe(TypeBuilder<Pack>& type);

    std::string name;
    std::string folder;
    // Of the tar file, as `cksum` and `sha256sum` print them. A download must match all three.
    uint32_t checksum = 0;
    int64_t size = 0;
    std::string sha256;
};

/// content/Catalogue.yaml: the aliases, labels and packs. docs/content.md describes it.
class CatalogueIndex final : public Asset {
public:
    static void Describe(TypeBuilder<CatalogueIndex>& type);

    /// An empty one when there is no such file.
    static const CatalogueIndex& Get();

    /// The path behind an alias; any other key is a path itself.
    std::string PathOf(std::string_view key) const;
    /// The paths and folders that have a label; none for an unknown one. A pack's name is a label of its folder.
    std::optional<std::vector<std::string>> PlacesOf(std::string_view label) const;
    /// The packs that hold any of these paths and folders, or a part of one.
    std::vector<Pack> PacksOf(const std::vector<std::string>& places) const;
    bool IsInPack(std::string_view path) const;

    const OrderedMap<std::string, Pack>& Packs() const { return packs; }
    const std::string& PackSource() const { return packSource; }

    void OnFieldsChanged() override;

private:
    void CheckPlaces() const;

    OrderedMap<std::string, Json> aliases;
    OrderedMap<std::string, std::vector<Json>> labels;
    OrderedMap<std::string, Pack> packs;
    std::string packSource;
};

}
