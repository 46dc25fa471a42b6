/*
 * Fetches the review info at start-up and spends it on the next launch, asking again when there is
 * none.
 */
#include "shell/store/RateMgr.h"

namespace lk::Zentor {

void RateMgr::Start()
{
    LogInfo("====RateMgr====Init");
    StartRoutine(IReqReview());
}

void RateMgr::ShowReview(std::string_view)
{
    StartRoutine(LaunchReviewFlow());
}

Routine RateMgr::IReqReview()
{
    const auto reply =
        co_await Await<const ReviewManager::Reply&>([](auto done) { reviewManager->RequestReviewFlow(done); });
    // On an error playReviewInfo stays unset, so the next ShowReview makes a new request.
    if (reply.error.empty())
        playReviewInfo = reply.reviewInfo;
    else
        LogInfo("Google RequestReviewFlow : {}", reply.error);
}

Routine RateMgr::LaunchReviewFlow()
{
    if (!playReviewInfo)
        co_await IReqReview();
    // Taken out before the launch, because it serves once; if the request failed, nothing is
    // shown.
    if (const auto info = std::exchange(playReviewInfo, std::nullopt))
        co_await Await([&info](Action done) { reviewManager->LaunchReviewFlow(*info, done); });
}

} // namespace lk::Zentor
