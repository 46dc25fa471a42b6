#pragma once

#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <map>

namespace lk {

// The real game with the `verified` settings, against the maker's servers on this machine. They check signatures and
// decrypt with code of their own, and fail the test for a request that is wrong. They run in the test's process, so
// read and change their members between calls of Play.
class OnlineTest : public GameTest {
public:
    static constexpr const char* kAdult = "110101199003071233";
    static constexpr const char* kMinor = "110101201003071233";
    static constexpr const char* kPlayerId = "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u";
    // Handed out by the web API in place of the build's.
    static constexpr const char* kRemoteKey = "00112233445566778899aabbccddeeff";

protected:
    OnlineTest();

    void Play(const std::function<void(Player&)>& script);

    // Whether a line of the game's log, or an analytics event, holds the text.
    bool Logged(std::string_view text) const;
    bool Reported(std::string_view text) const;

    // The objects in the store, by "/region/bucket/key".
    std::map<std::string, std::string> objects;
    // "get user", "put other/data/ID"...
    std::vector<std::string> credentialRequests;
    std::vector<std::string> behaviourReports;

private:
    void GrantCredential(const httplib::Request& request, httplib::Response& response);
    void ServeObject(const httplib::Request& request, httplib::Response& response);
    // The outcome goes by the name: "Fails", "Slow" (pending twice), "Stuck" (always), "Nonsense", "NoData",
    // "Quoted" (refused, and quoted back) and "Down". Any other is verified.
    void Check(const httplib::Request& request, httplib::Response& response);
    void Query(const httplib::Request& request, httplib::Response& response);

    std::map<std::string, int> m_QueriesLeft;
    TempFolder m_SettingsFolder;

protected:
    // Last, so that it stops before what its handlers use is gone.
    LoopbackServer server;
};

} // namespace lk
