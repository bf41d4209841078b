#pragma once

namespace Velmor::Core {

/// Marks a table of content that `DatabaseProvider` finds by its type.
class IDatabase {
public:
    virtual ~IDatabase() = default;
};

}
