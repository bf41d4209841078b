/*
 * Collects clients whose layout is out of date and updates them in rounds, since one update may
 * queue others.
 */
#include "engine/Ui/Layout/Layout.h"

#include "engine/Scene/Loop.h"

namespace Engine {

namespace {

/// Sizes settle in about as many rounds as groups are nested.
constexpr int MaxLayoutRounds = 64;

struct LayoutQueue : Object {
    LayoutQueue() { Loop::On(EPhase::Layout).Subscribe(this, &Layout::Update); }

    std::vector<Ref<ILayoutClient>> clients;
};

Global<LayoutQueue> layoutQueue;

}

void Layout::Invalidate(ILayoutClient& client) {
    if (!std::exchange(client._isQueued, true)) layoutQueue->clients.push_back(client);
}

void Layout::Update() {
    for (int round = 0; round < MaxLayoutRounds && !layoutQueue->clients.empty(); ++round) {
        // The list is taken out first, as an update may add to the queue during the loop.
        for (const Ref<ILayoutClient>& client : std::exchange(layoutQueue->clients, {})) {
            if (!client) continue;
            // Cleared before the update, so that the client can queue itself again.
            client->_isQueued = false;
            Guarded(client.GetHandle().Get(), [&] { client->UpdateLayout(); });
        }
    }
}

}
