#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

// The store's in-app review service. These bodies are the answers of a phone that has no store.
class ReviewManager {
public:
    struct Reply {
        // The name of the error code; empty on success.
        std::string error;
        // Good for one launch.
        std::string reviewInfo;
    };

    virtual ~ReviewManager() = default;

    virtual void RequestReviewFlow(Callback<const Reply&> done) { done({.error = "PlayStoreNotFound"}); }
    virtual void LaunchReviewFlow(const std::string& /*reviewInfo*/, Action done) { done(); }
};

} // namespace lk
