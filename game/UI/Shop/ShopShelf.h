#pragma once

#include "engine/Scene/Entity.h"
#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "framework/Core/Definitions/ADefinition.h"

#include <functional>
#include <map>
#include <memory>

namespace Ostrand::UI {

/// The cards of one shelf of the shop, made from their templates under `parent`, one for each definition at its place
/// on the shelf. Loads end in any order: the cards stand in the order of their places all the same, and the shelf
/// shows only while it holds one.
template <class Cell> class ShopShelf {
public:
    /// Does nothing while the definition has a card or one on the way. `onMade` sets up the card once it is there, or
    /// refuses it with false; it is also asked about a template that holds no `Cell`, with null.
    void Add(Engine::Object& listener, Engine::Entity& shelf, Engine::Ref<Engine::Entity> parent,
             Velmor::Core::DefinitionId id, int place, Engine::AssetReference cardTemplate,
             std::function<bool(Engine::Ref<Cell>)> onMade) {
        if (_handles.contains(id)) return;
        auto handle = std::make_unique<Handle>(std::move(cardTemplate));
        handle->OnLoadSuccessful.Subscribe(
            &listener, [this, shelf = Engine::Ref(&shelf), place, onMade = std::move(onMade)](Engine::Ref<Cell> cell) {
                if (!onMade(cell)) return;
                _cells[place] = cell;
                if (shelf) Arrange(*shelf);
            });
        Handle& started = *handle;
        _handles[id] = std::move(handle);
        started.InstantiateAsyncLocal(parent);
    }
    bool Has(Velmor::Core::DefinitionId id) const { return _handles.contains(id); }
    void Remove(Engine::Entity& shelf, Velmor::Core::DefinitionId id, int place) {
        _cells.erase(place);
        if (const auto found = _handles.find(id); found != _handles.end()) {
            found->second->Dispose();
            _handles.erase(found);
        }
        Arrange(shelf);
    }
    void Arrange(Engine::Entity& shelf) {
        std::erase_if(_cells, [](const auto& entry) { return !entry.second; });
        shelf.SetActive(!_cells.empty());
        int sibling = 0;
        for (const auto& [place, cell] : _cells) cell->GetEntity().SetSiblingIndex(sibling++);
    }

private:
    using Handle = Velmor::AssetHandles::AsyncComponentHandle<Cell>;

    std::map<Velmor::Core::DefinitionId, std::unique_ptr<Handle>> _handles;
    std::map<int, Engine::Ref<Cell>> _cells;
};

}
