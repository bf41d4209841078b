#pragma once

#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/LevelManagement/ALevelCollection.h"

namespace Velmor::LevelManagement {

/// Every collection of levels. A collection of a type may also be of one of its subclasses.
class LevelDatabase final : public Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<LevelDatabase>& type);

    const std::vector<Engine::Ref<ALevelCollection>>& LevelCollections() const { return levelCollections; }
    /// Empty, with an error line, when the type has none.
    Engine::Ref<ALevelCollection> GetDefaultLevelCollection(const Engine::Type& type) const;
    /// The first that is selected, or else the default one.
    Engine::Ref<ALevelCollection> GetSelectedLevelCollection(const Engine::Type& type) const;

private:
    std::vector<Engine::Ref<ALevelCollection>> levelCollections;
};

}
