#pragma once

#include "engine/Core/Async/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/ScrollView.h"
#include "engine/Ui/Layout/LinearLayout.h"
#include "engine/Ui/UiRect.h"

#include <vector>

namespace Ostrand::PetCare {

/// A cell of the carousel: only the one in the middle takes presses.
class ICarouselItem {
public:
    virtual ~ICarouselItem() = default;
    virtual void UpdateButton(bool isActive) = 0;
};

/// A row of cells that scrolls sideways and always comes to rest with one cell in the middle, which it then announces.
class CarouselController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarouselController>& type);

    /// With the rectangle of the cell that came to rest in the middle.
    Engine::Event<Engine::UiRect&> OnItemSelected;

    /// Takes the children of the content as the cells, once they are laid out at the end of the frame.
    Engine::Routine SetupCarousel();
    void SelectNext();
    void SelectPrevious();
    /// Announces the current cell again once it has settled.
    void ForceUpdateSnap();
    void ResetCarousel();

    int CurrentItemId() const { return currentItemID; }
    bool IsSnapping() const { return isSnapping; }
    const std::vector<Engine::Ref<Engine::UiRect>>& Items() const { return items; }
    /// The normalized scroll position that centres each cell.
    const std::vector<float>& SnapPositions() const { return itemSnapPositions; }

    /// Snapping itself, one frame of it; the carousel calls it after each frame's updates.
    void StepSnapping(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void SnapToItem(int index);
    void UpdateLayout();
    void Setup();
    void UpdateArrowButtons();
    void HandleDragEnded();
    int GetClosestItem() const;
    void Highlight(int index, float seconds);
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    int ClampedIndex(int index) const;

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::UiRect> contentPanel;
    float snapSpeed = 10;
    float highlightScale = 1.2f;
    float normalScale = 1;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> prevButton;
    Engine::Ref<Engine::RowLayout> layoutGroup;

    std::vector<Engine::Ref<Engine::UiRect>> items;
    std::vector<float> itemSnapPositions;
    bool isSnapping = false;
    int currentItemID = 0;
    int _lastEventSentItemID = -1;
};

}
