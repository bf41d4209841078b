/*
 * Asks the store for its rating sheet ahead of time and launches it later with the answer that was
 * kept. The mock only writes a log line.
 */
#include "game/Systems/ReviewSystem/Review.h"

#include "engine/Core/Log.h"
#include "engine/Core/Types/TypeBuilder.h"
#include "platform/IStoreReview.h"
#include "platform/Services.h"

namespace Ostrand::Review {

using namespace Engine;
using Platform::IStoreReview;
using Platform::Services;

ENGINE_TYPE(AndroidReview, Object);

// Without the store's service there is nothing to ask, and the sheet is never ready.
AndroidReview::AndroidReview() {
    // The task is not awaited, so the constructor does not wait for the store, and IsReady stays
    // false until an answer is in.
    if (Services::Find<IStoreReview>()) RequestReview();
}

Task<> AndroidReview::RequestReview() {
    Log::Info("Request Review");
    try {
        _playReviewInfo = co_await Services::Get<IStoreReview>().RequestReviewFlow();
        Log::Info("Review ready");
    } catch (const Platform::ServiceError&) {
        // The answer stays empty here, which is what keeps IsReady false.
        Log::Info("Review request failed");
    }
}

void AndroidReview::Show() {
    if (const Ref<IStoreReview> store = Services::Find<IStoreReview>(); store && _playReviewInfo)
        store->LaunchReviewFlow(*_playReviewInfo);
}

void MockReview::Show() {
    Log::Info("STUB - Pretending a review was shown");
}

}
