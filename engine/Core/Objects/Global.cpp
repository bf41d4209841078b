#include "engine/Core/Objects/Global.h"

namespace Engine {

namespace {

GlobalBase* latestGlobal = nullptr;

}

void GlobalBase::ClearAll() {
    // A destructor that uses a holder which was already cleared lists it again, and it is cleared again.
    while (GlobalBase* global = latestGlobal) {
        latestGlobal = global->_earlier;
        global->_isListed = false;
        global->ClearGlobal();
    }
}

void GlobalBase::ClearAtShutdown() {
    if (std::exchange(_isListed, true)) return;
    _earlier = std::exchange(latestGlobal, this);
}

}
