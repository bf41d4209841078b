#pragma once

#include "framework/Core/Providers/BaseProvider.h"

namespace Velmor::Core {

class ILevelIndexProvider {
public:
    virtual ~ILevelIndexProvider() = default;

    virtual int SelectedLevelIndex() const = 0;
    virtual int GetSelectedLevelIndexPlusOne() const { return SelectedLevelIndex() + 1; }
};

/// Tells the framework which level is selected: the first, unless the game registers something that knows better.
class LevelIndexProvider final : public BaseProvider<LevelIndexProvider, ILevelIndexProvider> {
private:
    struct DefaultLevelIndexProvider final : Object, ILevelIndexProvider {
        int SelectedLevelIndex() const override { return 0; }
    };

    Engine::Ref<ILevelIndexProvider> GetDefaultData() override { return _default; }

    DefaultLevelIndexProvider _default;
};

}
