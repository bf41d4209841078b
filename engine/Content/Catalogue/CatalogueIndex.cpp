/*
 * Answers lookups over the aliases, labels and packs that the described fields fill in.
 * `OnFieldsChanged` copies a pack's key into its name and refuses entries that `PackStore` could
 * not fetch, check or store. Whether aliases and labels lead somewhere is tested only while
 * everything is being loaded. Lookups by place and the membership test share one folder
 * comparison, so they agree on where a pack begins and ends.
 */
#include "engine/Content/Catalogue/CatalogueIndex.h"

#include "engine/Content/Content.h"
#include "engine/Core/Storage/Files.h"

namespace Engine {

ENGINE_TYPE(CatalogueIndex, Asset);

namespace {

// `Get` returns a reference, so the fallback has to outlive the call.
Global<CatalogueIndex> emptyCatalogueIndex;

// Compares whole segments: the folder "Props" takes in "Props" and "Props/Door", but not
// "PropsOld/Door", where the next character is no slash.
bool IsAtOrBelow(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

}

void Pack::Describe(TypeBuilder<Pack>& type) {
    type.Field("folder", &Pack::folder)
        .Field("checksum", &Pack::checksum)
        .Field("size", &Pack::size)
        .Field("sha256", &Pack::sha256);
}

void CatalogueIndex::Describe(TypeBuilder<CatalogueIndex>& type) {
    type.Field("aliases", &CatalogueIndex::aliases).Field("labels", &CatalogueIndex::labels);
    type.Field("packs", &CatalogueIndex::packs).Field("packSource", &CatalogueIndex::packSource);
}

const CatalogueIndex& CatalogueIndex::Get() {
    const Ref<CatalogueIndex> written = Content::TryLoad<CatalogueIndex>("Catalogue");
    return written ? *written : *emptyCatalogueIndex;
}

// The answer is not looked up again, so an alias of an alias yields the second alias as a path.
std::string CatalogueIndex::PathOf(std::string_view key) const {
    const Json* path = aliases.Find(key);
    return path ? path->AsString() : std::string(key);
}

std::optional<std::vector<std::string>> CatalogueIndex::PlacesOf(std::string_view label) const {
    const std::vector<Json>* listed = labels.Find(label);
    const Pack* pack = packs.Find(label);
    // A known label with an empty list still gets past this and answers with an empty vector, not
    // with nothing.
    if (!listed && !pack) return std::nullopt;

    std::vector<std::string> places;
    if (listed) std::ranges::transform(*listed, std::back_inserter(places), &Json::AsString);
    if (pack) places.push_back(pack->folder);
    return places;
}

std::vector<Pack> CatalogueIndex::PacksOf(const std::vector<std::string>& places) const {
    std::vector<Pack> found;
    for (const auto& [packName, pack] : packs) {
        // Overlap counts both ways. With a pack at "UI/Shop", the place "UI/Shop/Icon" lies in it,
        // and the place "UI" holds it; both need the pack.
        const auto overlaps = [&](const std::string& place) {
            return IsAtOrBelow(place, pack.folder) || IsAtOrBelow(pack.folder, place);
        };
        if (std::ranges::any_of(places, overlaps)) found.push_back(pack);
    }
    return found;
}

bool CatalogueIndex::IsInPack(std::string_view path) const {
    return std::ranges::any_of(packs, [&](const auto& entry) { return IsAtOrBelow(path, entry.second.folder); });
}

void CatalogueIndex::OnFieldsChanged() {
    for (auto& [packName, pack] : packs) {
        // The name is no described field, so until this runs a pack does not know its own key.
        pack.name = packName;
        // The name becomes one folder level in the data folder and the stem of the tar's file
        // name, so a slash would add a level.
        if (!Files::StaysInside(packName) || packName.find('/') != packName.npos)
            throw DataError(fmt::format("'{}' cannot be the name of a pack's file.", packName));
        if (!Files::StaysInside(pack.folder) || pack.size <= 0)
            throw DataError(fmt::format("The pack '{}' needs a folder within the content, and a size.", packName));
        // The digest is later compared as text, so upper-case hex digits are refused here.
        const bool isDigest =
            pack.sha256.size() == 64 && pack.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!isDigest)
            throw DataError(fmt::format("The pack '{}' needs its sha256, as `sha256sum` prints it.", packName));
    }
    if (Content::IsLoadingEverything()) CheckPlaces();
}

void CatalogueIndex::CheckPlaces() const {
    // A path within a pack passes without a file, since that pack may not be downloaded yet.
    for (const auto& [alias, path] : aliases)
        if (!Content::Exists(path.AsString()) && !IsInPack(path.AsString()))
            path.Fail(fmt::format("There is nothing at '{}'.", path.AsString()));
    for (const auto& [label, places] : labels) {
        for (const Json& place : places) {
            const std::string& path = place.AsString();
            // Unlike an alias, a label may name a folder, so files below it, or a pack that
            // overlaps it, are enough.
            if (!Content::Exists(path) && Content::List(path).empty() && PacksOf({path}).empty())
                place.Fail(fmt::format("There is nothing at or below '{}'.", path));
        }
    }
}

}
