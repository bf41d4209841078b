/*
 * Scrolls by one number, the offset from the content's start, which drag, wheel and coasting all
 * change through `SetOffset`. `OnLateFrame` then measures the velocity or lets the content coast,
 * and reports at most one change a frame. The offset is read back from the content's position, not
 * stored.
 */
#include "engine/Ui/Controls/ScrollView.h"

#include "engine/Ui/Layout/Layout.h"

#include <utility>

namespace Engine {

namespace {

constexpr float UnitsPerNotch = 160;
constexpr float SpeedLeftAfterASecond = 0.1f;
constexpr float RestingSpeed = 8;
constexpr float SpringSeconds = 0.1f;
/// The furthest that a finger can pull the content past an end.
constexpr float MaxOverscroll = 260;

}

ENGINE_TYPE(ScrollView, Control);

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("inertia", &ScrollView::inertia);
}

UiRect& ScrollView::Viewport() const {
    return UiRect::Of(*content->GetEntity().Parent());
}

Vec2 ScrollView::NormalizedPosition() const {
    const float share = Range() > 0 ? Offset() / Range() : 0;
    // The offset counts from the top but the normalized y from the bottom, so an offset of 0 gives
    // y = 1.
    return horizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    // `Range` depends on the sizes, which have to be up to date before the share is turned into an
    // offset.
    Layout::Update();
    SetOffset((horizontal ? value.x : 1 - value.y) * Range());
    StopMovement();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    Layout::Update();
    if (_isDragging)
        _velocity = Math::Lerp(_velocity, (Offset() - _lastOffset) / seconds, seconds * 20);
    else
        Coast(seconds);

    if (Offset() == _lastOffset && Range() == _lastRange) return;
    _lastOffset = Offset();
    _lastRange = Range();
    OnValueChanged(NormalizedPosition());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (!content || !AcceptsInput()) return;
    _isDragging = true;
    // Uses the finger's place before this event's movement, so that this movement is not lost from
    // the drag.
    _grip = Offset() - FingerAt(event.position - event.delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    const float wanted = _grip + FingerAt(event.position);
    const float within = std::clamp(wanted, 0.0f, Range());
    const float beyond = wanted - within;
    // The pull weakens with distance: 520 units past an end show as 130, and the result stays
    // below `MaxOverscroll`.
    SetOffset(within + MaxOverscroll * beyond / (std::abs(beyond) + 2 * MaxOverscroll));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    if (!std::exchange(_isDragging, false)) return;
    // Even without inertia, `Coast` still springs back content that was let go past an end.
    if (!inertia) StopMovement();
    OnDragEnded();
}

void ScrollView::OnWheel(float notches) {
    if (!content || !AcceptsInput()) return;
    SetOffset(std::clamp(Offset() - notches * UnitsPerNotch, 0.0f, Range()));
    StopMovement();
}

float ScrollView::Offset() const {
    const Vec2 place(content->GetTransform().LocalPosition());
    const Rect view = Viewport().LocalRect();
    const Rect held = content->LocalRect();
    // Both edges are in the viewport's space, the content's being its local edge plus its
    // position. A content whose left edge is 50 left of the view's has an offset of 50.
    return horizontal ? view.x - held.x - place.x : held.Max().y - view.Max().y + place.y;
}

float ScrollView::Range() const {
    return std::max((content->Size() - Viewport().Size())[horizontal ? 0 : 1], 0.0f);
}

void ScrollView::SetOffset(float offset) {
    const float step = offset - Offset();
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-step, 0) : Vec2(0, step)));
}

float ScrollView::FingerAt(Vec2 screenPoint) const {
    // Measured in the viewport, since the content itself moves under the finger.
    const Vec2 local = Viewport().ScreenToLocal(screenPoint);
    return horizontal ? -local.x : local.y;
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    const float within = std::clamp(offset, 0.0f, Range());
    // Past an end by more than half a unit, the spring pulls. Otherwise a flick goes on while it
    // is fast enough and, if slightly past an end, only while heading outwards. That stops the
    // speed of the spring's return from carrying the content on inwards.
    if (std::abs(offset - within) > 0.5f) {
        SetOffset(Math::SmoothDamp(offset, within, _velocity, SpringSeconds, seconds));
    } else if (std::abs(_velocity) > RestingSpeed && (offset == within || (offset > within) == (_velocity > 0))) {
        // The power makes the slowing independent of the frame rate: after half a second about
        // 0.32 of the speed is left.
        _velocity *= std::pow(SpeedLeftAfterASecond, seconds);
        SetOffset(offset + _velocity * seconds);
    } else {
        StopMovement();
        if (std::abs(offset - within) > 0.01f) SetOffset(within);
    }
}

}
