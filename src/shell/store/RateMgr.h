#pragma once

#include "core/dispatch/MonoSingleton.h"
#include "shell/store/ReviewManager.h"

namespace lk::Zentor {

// Prepares the store's in-app review at start-up, and shows it only when asked to.
class RateMgr : public MonoSingleton<RateMgr> {
public:
    static void OnAfterSceneLoadRuntimeMethod() { Instance(); }

    void ShowReview(std::string_view url = {});

    // The platform layer may put its own in place before the first frame.
    static inline std::unique_ptr<ReviewManager> reviewManager = std::make_unique<ReviewManager>();

private:
    void Start() override;

    Routine IReqReview();
    Routine LaunchReviewFlow();

    std::optional<std::string> playReviewInfo;
};

} // namespace lk::Zentor
