/*
 * Answers the review flow locally: asking yields a token built from the installation id, and
 * launching records that token first, so it is noted even when no sheet opens.
 */
#include "platform/Local/LocalStoreReview.h"

#include "platform/Local/LocalDialog.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view ReviewsFile = "reviews.jsonl";

}

Task<std::string> LocalStoreReview::RequestReviewFlow() {
    co_await Request();
    co_return "review-" + InstallationId();
}

void LocalStoreReview::LaunchReviewFlow(const std::string& reviewToken) {
    Record(ReviewsFile, Json::Map({{"token", reviewToken}}));
    if (IsAnswering()) LocalDialog::Open("Services/Review/Sheet");
}

}
