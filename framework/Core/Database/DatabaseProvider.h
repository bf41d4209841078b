#pragma once

#include "engine/Content/Asset.h"
#include "framework/Core/Database/API/IDatabase.h"

namespace Velmor::Core {

/// The base of every database. `DatabaseModule` lists those of the game.
class ADatabase : public Engine::Asset, public IDatabase {};

/// The registry of databases. It only grows.
class DatabaseProvider {
public:
    /// The first database bound that is a `T`; else an error line and an empty reference.
    template <std::derived_from<IDatabase> T> static Engine::Ref<T> Get() {
        return dynamic_cast<T*>(Find(Engine::Wanted::Of<T>()));
    }

private:
    friend class DatabaseInjector;
    friend class DatabaseModule;

    static void Bind(IDatabase& database);
    static Engine::Object* Find(Engine::Wanted wanted);
};

/// Binds a database that is not in the module's list. One that is bound already stays where it is.
class DatabaseInjector {
public:
    static void Inject(IDatabase& database) { DatabaseProvider::Bind(database); }
};

}
