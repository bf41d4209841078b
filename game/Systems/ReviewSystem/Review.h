#pragma once

#include "engine/Core/Async/Task.h"

namespace Ostrand::Review {

/// The store's rating sheet, as the game sees it.
class IReview {
public:
    virtual ~IReview() = default;

    /// Whether the store has said that it will show the sheet.
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

/// The store's sheet. It asks once, when it is made, and is ready for the rest of the run if the store agreed; a
/// refusal is not asked again.
class AndroidReview final : public Engine::Object, public IReview {
public:
    AndroidReview();

    bool IsReady() const override { return _playReviewInfo.has_value(); }
    /// With the answer that the store gave, as often as it is called.
    void Show() override;

private:
    Engine::Task<> RequestReview();

    std::optional<std::string> _playReviewInfo;
};

/// Always ready, and shows nothing: for a build without a store.
class MockReview final : public IReview {
public:
    bool IsReady() const override { return true; }
    void Show() override;
};

}
