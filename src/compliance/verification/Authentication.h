#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

// What the verification service answered.
struct ResponseData {
    static constexpr int kNoReply = -1;
    static constexpr int kBadInput = -2;

    static constexpr int kVerified = 0;
    static constexpr int kPending = 1;
    static constexpr int kFailed = 2;

    int errcode = kNoReply; // 0, one of the first two above, or the service's own
    int status = -1;
    std::string pi;     // the player's id at the service
    std::string errmsg; // the reply as it came, so not fit for the log
};

// The client of the real-name verification service. Requests are signed and their bodies encrypted. `ai` names a
// check, and a test code counts only in test mode. Callbacks come once, on the main thread.
namespace Authentication {

using Done = Callback<const ResponseData&>;

// Keeps asking the maker's web API for newer credentials while the player has yet to be verified.
void OnAfterSceneLoadRuntimeMethod();
// Settles the credentials; false without the settings resource.
bool InitConfig();

// Shows the loading dialog, which the caller hides.
void GetIdCard(const std::string& name, const std::string& idNumber, const std::string& ai, Done callback,
               const std::string& testCode = {});
void QueryIdCard(const std::string& ai, Done callback, const std::string& testCode = {});
// The behaviour type is 1 for coming online and 0 for going offline.
void Loginout(const std::string& ai, const std::string& playerId, int behaviourType, const std::string& testCode = {});

// A reply as the log may show it: without the player's id, or anything of the last submitted identity.
std::string Masked(std::string_view reply);

} // namespace Authentication

} // namespace lk
