/*
 * Size handlers for row, column and grid layout groups, built so that they can nest. A handler is
 * given size providers for its children and is a provider itself, so an outer handler can take an
 * inner one as a child and observe its size. The base holds the providers and the published size,
 * while a subclass chooses which dimensions are updated and how the total is worked out from the
 * children.
 */
#pragma once

#include "engine/Ui/UiRect.h"
#include "framework/Core/Observables/Observable.h"

namespace Velmor::Layouts {

class ILayoutElementSizeProvider {
public:
    virtual ~ILayoutElementSizeProvider() = default;
    virtual const Core::IObservable<Engine::Vec2>& Size() const = 0;
};

/// Sizes the layout group on its entity to the sizes that its children report, without its padding. Handlers nest.
class ALayoutGroupSizeHandler : public Engine::Component, public ILayoutElementSizeProvider {
public:
    using Providers = std::vector<Engine::Ref<ILayoutElementSizeProvider>>;

    static void Describe(Engine::TypeBuilder<ALayoutGroupSizeHandler>& type);

    /// Once, when the children have been made.
    void Initialize(Providers sizeProviders);
    const Core::IObservable<Engine::Vec2>& Size() const override { return _size; }

protected:
    // Neither flag has a default of its own, so a subclass must decide on both dimensions here.
    ALayoutGroupSizeHandler(bool isUpdatingWidth, bool isUpdatingHeight)
        : updateWidth(isUpdatingWidth), updateHeight(isUpdatingHeight) {}

    // `axis` is the direction in which the children line up: 0 for a row, 1 for a column.
    Engine::Vec2 LineSize(const Providers& children, int axis) const;

private:
    virtual Engine::Vec2 GetTotalSize(const Providers& children) const = 0;
    void UpdateSize();

    bool makeZeroIfNoChildren = true;
    bool updateWidth;
    bool updateHeight;
    bool useInitialSizeAsAdditional = false;
    Engine::Vec2 additionalSize{0};
    // Until the first update, readers get (0, 0).
    Core::Observable<Engine::Vec2> _size{Engine::Vec2(0)};
    Providers _sizeProviders;
};

class HorizontalLayoutGroupSizeHandler final : public ALayoutGroupSizeHandler {
public:
    HorizontalLayoutGroupSizeHandler() : ALayoutGroupSizeHandler(true, false) {}

private:
    Engine::Vec2 GetTotalSize(const Providers& children) const override { return LineSize(children, 0); }
};

class VerticalLayoutGroupSizeHandler final : public ALayoutGroupSizeHandler {
public:
    VerticalLayoutGroupSizeHandler() : ALayoutGroupSizeHandler(false, true) {}

private:
    Engine::Vec2 GetTotalSize(const Providers& children) const override { return LineSize(children, 1); }
};

/// The grid must have a fixed number of columns or rows.
class GridLayoutGroupSizeHandler final : public ALayoutGroupSizeHandler {
public:
    GridLayoutGroupSizeHandler() : ALayoutGroupSizeHandler(true, true) {}

private:
    Engine::Vec2 GetTotalSize(const Providers& children) const override;
};

}
