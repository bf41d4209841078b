#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Math/Color.h"
#include "engine/Core/Objects/Event.h"
#include "engine/Core/Types/Enum.h"

namespace Platform {

enum class EAdFormat { Banner, Rectangle, Interstitial, Rewarded, AppOpen };
ENGINE_ENUM(EAdFormat, Banner, Rectangle, Interstitial, Rewarded, AppOpen);

enum class EAdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
ENGINE_ENUM(EAdPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
            BottomRight);

/// One advert, and what showing it earned.
struct AdImpression {
    std::string unit;
    std::string format;
    std::optional<std::string> network;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdFault {
    int code = 0;
    std::string message;
};

/// A reward comes before its advert is hidden.
enum class EAdNotice { Loaded, LoadFailed, DisplayFailed, Revenue, Reward, Hidden };

struct AdNotice {
    EAdNotice kind;
    EAdFormat format;
    std::string unit;
    std::optional<AdImpression> impression;
    std::optional<AdFault> fault; ///< A failure need not have one.
};

/// Loads and shows adverts by unit id. A full-screen advert that was shown is used up.
class IMediation {
public:
    virtual ~IMediation() = default;

    /// Never raised inside the call that led to it.
    Engine::Event<const AdNotice&> OnNotice;

    virtual Engine::Task<> Initialize(std::string key) = 0;
    /// Only a banner or a rectangle has a position.
    virtual void Load(EAdFormat format, const std::string& unit, EAdPosition position = EAdPosition::BottomCenter) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(EAdFormat format, const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
    virtual void Destroy(const std::string& unit) = 0;
    virtual void SetBackground(const std::string& unit, Engine::Color color) = 0;
    /// For the unit's next load.
    virtual void SetExtraParameter(const std::string& unit, std::string_view key, std::string_view value) = 0;

    /// In points, of which each is `Density` pixels.
    virtual float BannerHeight() const = 0;
    virtual float Density() const = 0;
    virtual Engine::Task<> ShowConsentForm() = 0;
};

/// The partner that may bid for an advert before the mediation service is asked.
class IBiddingPartner {
public:
    virtual ~IBiddingPartner() = default;

    virtual void Initialize(std::string_view appId) = 0;
    /// The bid, to hand on to the mediation service.
    virtual Engine::Task<std::string> RequestBid(std::string slot, int width, int height) = 0;
};

/// Tells one advert network what the others earned.
class IRevenueBridge {
public:
    virtual ~IRevenueBridge() = default;

    virtual void Track(std::string_view attributionPlatform, std::string_view userId,
                       const AdImpression& impression) = 0;
};

}
