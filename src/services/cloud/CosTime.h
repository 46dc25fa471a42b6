#pragma once

#include "core/net/HttpClient.h"
#include "engine/base/Clock.h"

#include <memory>

namespace lk {

// Fetches the server time for one credential exchange. It lives for as long as it has requests in flight.
class CosTime : public std::enable_shared_from_this<CosTime> {
public:
    // Calls back once, with Unix seconds, or with 0 or less when no source gave a time.
    static void GetTime(std::string region, Callback<std::int32_t> callback);
    static void TimeReq(std::string url, HttpClient::Done callback);

    // Plain digits, and JSON with a member "time". Both give 0 for anything else.
    static std::int32_t Google_Parse(std::string_view text);
    static std::int32_t Zentor_Parse(std::string_view text);

private:
    using Parser = std::int32_t (*)(std::string_view);

    void StartPass();
    void Ask(std::string url, Parser parse);
    void OnTime(std::int32_t time);
    void OnNoTime(std::int32_t time, const std::string& error);

    int reqCount = 0; // unanswered, of the current pass
    Callback<std::int32_t> callBackTime;
    std::string m_region;
    Clock::Elapsed startTime{};
    int reTryCount = 2;
    int m_Pass = 0;
};

} // namespace lk
