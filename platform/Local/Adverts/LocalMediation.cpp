/*
 * Plays adverts as dialogs and persistent entities. `Load` starts a fetch whose result sets the
 * unit's ready flag; `Show` then either plays a full-screen dialog, which uses that flag up, or
 * brings up a view. A view is visible while it is both wanted and ready, so `Show` and `Load` may
 * come in either order. Listeners hear of the outcome through `Notify`, after an awaited round
 * trip or frame.
 */
#include "platform/Local/Adverts/LocalMediation.h"

#include "engine/Content/Content.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/UiRect.h"
#include "platform/Local/LocalDialog.h"

namespace Platform {

using namespace Engine;

namespace {

/// The size of the screen in points, as far as both sides fit.
constexpr Vec2 PhonePoints{360, 640};

bool IsFullScreen(EAdFormat format) {
    return format != EAdFormat::Banner && format != EAdFormat::Rectangle;
}

std::string CardOf(EAdFormat format) {
    return fmt::format("Services/Adverts/{}", format);
}

EAnchor AnchorOf(EAdPosition position) {
    using enum EAnchor;
    // In the order of `EAdPosition`, whose value is the index: `CenterLeft` is 4 and gives `Left`.
    // A position added or moved there needs the same change here.
    constexpr EAnchor Anchors[] = {TopLeft, Top, TopRight, Center, Left, Right, BottomLeft, Bottom, BottomRight};
    return Anchors[static_cast<size_t>(position)];
}

}

Task<> LocalMediation::Initialize(std::string) {
    co_await RoundTrip();
}

void LocalMediation::Load(EAdFormat format, const std::string& unit, EAdPosition position) {
    Unit& state = _units[unit];
    state.format = format;
    state.position = position;
    // During a fetch, a second `Load` changes only the format and position, which the running
    // fetch reads after its round trip; one notice then answers both calls.
    if (!state.loading.IsPending()) state.loading = Fetch(unit);
}

Task<> LocalMediation::Fetch(std::string unit) {
    const bool isFilled = co_await RoundTrip() && !unit.empty();
    Unit& state = _units[unit];
    // Cleared before the notice goes out, so that a listener can call `Load` again at once.
    state.loading = {};
    state.isReady = isFilled;
    // The exchange empties the extra parameters, so they count for one load, even one that fails.
    Record("adverts.jsonl",
           Json::Map(
               {{"unit", unit}, {"filled", isFilled}, {"extra", std::exchange(state.extraParameters, Json::Map())}}));
    if (!IsFullScreen(state.format)) RefreshView(unit);
    Notify(isFilled ? EAdNotice::Loaded : EAdNotice::LoadFailed, state.format, unit);
}

bool LocalMediation::IsReady(const std::string& unit) const {
    return _units.contains(unit) && _units.at(unit).isReady;
}

void LocalMediation::Show(EAdFormat format, const std::string& unit) {
    _units[unit].isWanted = true;
    IsFullScreen(format) ? PlayFullScreen(format, unit) : RefreshView(unit);
}

Task<> LocalMediation::PlayFullScreen(EAdFormat format, std::string unit) {
    // Taking the flag uses the advert up, even if the display then fails.
    if (!std::exchange(_units[unit].isReady, false) || Answer() == EAnswer::Fail) {
        co_await NextFrame();
        co_return Notify(EAdNotice::DisplayFailed, format, unit);
    }
    const Task<bool> watched = LocalDialog::Open(CardOf(format)).Answer();
    co_await NextFrame();
    Notify(EAdNotice::Revenue, format, unit);
    // The reward needs both a rewarded format and a true answer from the dialog; `Hidden` follows
    // either way.
    if (co_await watched && format == EAdFormat::Rewarded) Notify(EAdNotice::Reward, format, unit);
    Notify(EAdNotice::Hidden, format, unit);
}

Task<> LocalMediation::RefreshView(std::string unit) {
    Unit& state = _units[unit];
    const bool isShown = state.isWanted && state.isReady;
    if (state.view) state.view->SetActive(isShown);
    // The rest runs once per view: a later `Show` only switches the view on again and earns
    // nothing more.
    if (state.view || !isShown) co_return;

    state.view = Instantiate(Content::LoadTemplate(CardOf(state.format)));
    state.view->MakePersistent();
    if (state.format == EAdFormat::Banner)
        state.view->Child(0).GetComponent<Image>()->SetColor(state.background);
    else
        UiRect::Of(state.view->Child(0)).SetAnchor(AnchorOf(state.position));

    // Copied before the wait, because `Destroy` may meanwhile reset the unit, and with it the
    // format, to the defaults.
    const EAdFormat format = state.format;
    co_await NextFrame();
    Notify(EAdNotice::Revenue, format, unit);
}

void LocalMediation::Hide(const std::string& unit) {
    _units[unit].isWanted = false;
    RefreshView(unit);
}

void LocalMediation::Destroy(const std::string& unit) {
    // A blank unit takes its place, so the background, the extra parameters and the wanted flag
    // are forgotten too.
    const Unit state = std::exchange(_units[unit], {});
    state.loading.Cancel();
    if (state.view) state.view->Destroy();
}

void LocalMediation::SetBackground(const std::string& unit, Color color) {
    _units[unit].background = color;
}

void LocalMediation::SetExtraParameter(const std::string& unit, std::string_view key, std::string_view value) {
    _units[unit].extraParameters.Set(key, value);
}

float LocalMediation::Density() const {
    // A screen of 1080 by 2400 pixels gives 3 and 3.75; the smaller one, 3, lets both sides fit.
    const Vec2 pixelsPerPoint = Screen::Size() / PhonePoints;
    return std::min(pixelsPerPoint.x, pixelsPerPoint.y);
}

Task<> LocalMediation::ShowConsentForm() {
    co_await Request();
    const bool consents = co_await LocalDialog::Open("Services/Adverts/Consent").Answer();
    Record("adverts.jsonl", Json::Map({{"consent", consents}}));
}

void LocalMediation::Notify(EAdNotice kind, EAdFormat format, const std::string& unit) {
    AdNotice notice{kind, format, unit};
    // A failed display carries an impression as well as a fault, a failed load only the fault.
    if (kind != EAdNotice::LoadFailed)
        notice.impression = {.unit = unit,
                             .format = EnumName(format),
                             .network = "local",
                             .revenue = LocalSettings::Current().advertRevenue,
                             .revenuePrecision = "exact"};
    if (kind == EAdNotice::LoadFailed) notice.fault = {204, "No advert to load."};
    if (kind == EAdNotice::DisplayFailed) notice.fault = {-24, "The advert could not be shown."};
    OnNotice.Notify(notice);
}

}
