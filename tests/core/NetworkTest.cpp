/*
 * Runs the HTTP client and the server clock against real sockets on the loopback interface, with
 * replies scripted by the tests. Requests take real time on other threads, so a test waits for a
 * condition and then counts what was received and logged. Answer is the common path for a single
 * request: it sends, unloads the scene, waits and insists on one reply. The clock tests instead
 * point the configured time hosts at local servers.
 */
#include "core/CoreTest.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/WWWRequest.h"
#include "core/time/GetServerTime.h"
#include "core/time/HttpTimeClient.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <latch>

namespace lk {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Gives every request the same reply: `length` bytes whose transmit time is the given Unix time.
class SntpServer {
public:
    explicit SntpServer(std::int64_t unixSeconds, std::size_t length = 48)
    {
        auto* address = reinterpret_cast<sockaddr*>(&m_Address);
        socklen_t size = sizeof m_Address;
        // The port is still 0, so the system picks a free one; getsockname then stores it in
        // m_Address, where Host() finds it.
        EXPECT_EQ(bind(m_Socket, address, size), 0);
        getsockname(m_Socket, address, &size);
        // SNTP counts from 1900: kTrueTime becomes 1,900,000,000 + 2,208,988,800 = 4,108,988,800,
        // which still fits the 32-bit field. The thread starts last because it uses the bound
        // socket.
        m_Thread = std::jthread([=, this] { Serve(htonl(unixSeconds - kUnixTimeOf1900), length); });
    }

    ~SntpServer()
    {
        // Wakes the thread blocked in recvfrom and so ends its loop. The descriptor is closed only
        // after the join, as its number could otherwise be reused while the thread still reads
        // from it.
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread.join();
        close(m_Socket);
    }

    std::string Host() const { return fmt::format("localhost:{}", ntohs(m_Address.sin_port)); }

    static constexpr std::int64_t kUnixTimeOf1900 = -2'208'988'800;
    std::atomic<int> requests = 0;

private:
    void Serve(std::uint32_t transmitTime, std::size_t length)
    {
        std::array<std::uint8_t, 48> packet;
        sockaddr client;
        socklen_t size = sizeof client;
        // A datagram of another size or first byte ends the loop, so after one malformed request
        // the server stays silent for good.
        while (recvfrom(m_Socket, packet.data(), packet.size(), 0, &client, &size) == 48 && packet[0] == 0x1B) {
            ++requests;
            // Bytes 40 to 43 hold the seconds of the transmit time. A reply of 44 bytes therefore
            // still contains them and lacks only the fraction.
            std::memcpy(&packet[40], &transmitTime, 4);
            sendto(m_Socket, packet.data(), length, 0, &client, size);
        }
    }

    int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread m_Thread;
};

class Network : public CoreTest {
protected:
    static constexpr std::int64_t kTrueTime = 1'900'000'000;

    Network() { Device::SetLanguage(SystemLanguage::English); }

    template <class Result = HttpRet>
    Result Answer(auto send)
    {
        // A list, so that a callback made twice is noticed; the two extra steps below give a
        // second call time to arrive.
        std::vector<Result> results;
        send(Callback<const Result&>(Unowned([&](const Result& result) { results.push_back(result); })));
        // The answer has to arrive although the scene that was current at sending is gone.
        Scene::Unload();
        player.WaitInRealTime([&] { return !results.empty(); }, "an answer");
        player.Step(2);
        EXPECT_EQ(results.size(), 1u);
        return results.front();
    }

    HttpRet Get(std::string url, Seconds timeout = 15s)
    {
        return Answer([&](auto done) { HttpClient::Get(url, timeout, done); });
    }

    std::unique_ptr<LoopbackServer> SecureServer()
    {
        // Key and certificate are made once per data folder, so the servers of a test share them
        // and one caFile vouches for them all. The address is in subjectAltName because clients
        // compare it with the host they connected to.
        Shell("test -f key || openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
              "-addext subjectAltName=IP:127.0.0.1 -keyout key -out certificate 2>&1");
        return std::make_unique<LoopbackServer>(dataFolder / "certificate", dataFolder / "key");
    }

    void TrustSecureServers()
    {
        Settings::Overlay(fmt::format(R"({{"web": {{"caFile": "{}"}}}})", (dataFolder / "certificate").string()));
    }

    static void SetTimeHost(std::string_view name, std::string_view host)
    {
        Settings::Overlay(fmt::format(R"({{"time": {{"http": {{"{}": "{}"}}}}}})", name, host));
    }

    static void SetSntpHosts(const std::vector<std::string>& hosts)
    {
        // The separator closes one quoted string and opens the next, so hosts a and b become ["a",
        // "b"].
        Settings::Overlay(fmt::format(R"({{"time": {{"ntpUrl_en": ["{}"]}}}})", fmt::join(hosts, R"(", ")")));
    }

    LoopbackServer server;
};

TEST_F(Network, EachMethodSendsItsBodyAndItsHeaders)
{
    server.Handle("/", [](const Request& request, Response& response) {
        response.body = fmt::format("{}|{}|{}|{}", request.method, request.get_header_value("Content-Type"),
                                    request.get_header_value("Sign"), request.body);
    });
    const std::string url = server.Url("/");
    WWWForm form;
    form.AddField("a b", "门&");
    form.AddField("empty", "");
    // The explicit length keeps the zero byte in the middle, where a C string would end.
    const std::string bytes("1\0002", 3);
    // A line break inside a value would begin a new header; the expected reply shows it removed
    // and the rest still part of Sign.
    const HttpHeaders given = {{"Sign", "x\r\nContent-Type: y"}};

    EXPECT_EQ(Get(url).text(), "GET|application/json;charset=utf-8||");
    EXPECT_EQ(Answer([&](auto done) { HttpClient::Get(url, done, given); }).text(), "GET||xContent-Type: y|");
    EXPECT_EQ(Answer([&](auto done) { HttpClient::Post(url, bytes, done); }).text(), "POST|application/json||" + bytes);
    EXPECT_EQ(Answer([&](auto done) { HttpClient::Post(url, form, done); }).text(),
              "POST|application/x-www-form-urlencoded||a%20b=%E9%97%A8%26&empty=");
    EXPECT_EQ(Answer([&](auto done) { HttpClient::Put(url, "", done, HttpHeaders()); }).text(),
              "PUT|application/octet-stream||");
    EXPECT_EQ(Answer([&](auto done) { HttpClient::Head(url, done); }).downloadHandler, "");
}

TEST_F(Network, AFailureIsRetriedOnceAndOnlyTheSecondIsLogged)
{
    std::atomic<int> attempts = 0;
    server.Handle("/flaky", [&](const Request&, Response& response) { response.status = attempts++ == 0 ? 500 : 204; });
    // 304 is not a success, yet it is not repeated either: the path is asked for once and logs
    // nothing.
    server.Handle("/same", [](const Request&, Response& response) { response.status = 304; });
    server.Drop("/cut");

    EXPECT_TRUE(Get(server.Url("/flaky")).isOk());
    EXPECT_FALSE(Get(server.Url("/same")).isOk());
    EXPECT_EQ(Logged("EngineWebRequest"), 0);

    const HttpRet missing = Get(server.Url("/missing"));
    EXPECT_EQ(missing.code, 404);
    EXPECT_FALSE(missing.downloadHandler);
    EXPECT_EQ(Logged("==[EngineWebRequest IGet]==[" + missing.url + "] errorCode:404 error:" + missing.msg), 1);
    EXPECT_EQ(Get(server.Url("/cut")).code, 0);
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre("/flaky", "/flaky", "/same", "/missing", "/missing", "/cut", "/cut"));
}

TEST_F(Network, ASilentServerTimesOutTwice)
{
    // The handler holds its own share, since a call on the server thread may outlast this
    // function.
    const auto gate = std::make_shared<std::latch>(1);
    server.Handle("/", [gate](const Request&, Response&) { gate->wait(); });
    const HttpRet result = Get(server.Url("/"), 300ms);
    gate->count_down();
    EXPECT_EQ(result.code, 0);
    EXPECT_THAT(result.msg, HasSubstr("Timeout"));
    player.WaitInRealTime([&] { return server.Requests().size() == 2; }, "the second attempt");
}

TEST_F(Network, OnlyWebSchemesAndTrustedCertificatesAreAccepted)
{
    const auto secure = SecureServer();
    secure->Serve("/", "secret");
    const std::string file = "file://" + (dataFolder / "key").string();
    server.Handle("/to-file", [&](const Request&, Response& response) { response.set_redirect(file); });
    server.Handle("/to-secure", [&](const Request&, Response& response) { response.set_redirect(secure->Url("/")); });
    // The file address is tried directly and through a redirect, since the limit on schemes has to
    // hold for the second hop too.
    for (const std::string& url : {file, server.Url("/to-file"), secure->Url("/"), std::string()})
        EXPECT_FALSE(Get(url).downloadHandler) << url;

    TrustSecureServers();
    EXPECT_EQ(Get(server.Url("/to-secure")).text(), "secret");
}

TEST_F(Network, CredentialsSignTheRequest)
{
    server.Handle("/object", [](const Request& request, Response& response) {
        response.body = request.get_header_value("Authorization");
    });
    const WebRequest request{.url = server.Url("/object"),
                             .method = "PUT",
                             .body = "save",
                             .credentials = SigV4Credentials{"id", "secret", "token", "here"}};
    // Date and signature change with the time of sending, so only their shape is matched; 64 hex
    // digits are the 32 bytes of a SHA-256 result.
    EXPECT_THAT(Answer<WebResponse>([&](auto done) { request.Send(done); }).body,
                testing::MatchesRegex("AWS4-HMAC-SHA256 Credential=id/[0-9]{8}/here/s3/aws4_request, SignedHeaders=.*"
                                      "x-amz-content-sha256;x-amz-date;x-amz-security-token, Signature=[0-9a-f]{64}"));
}

TEST_F(Network, ATextRequestCallsBackAlsoAfterAFailure)
{
    server.Serve("/holidays", "[]");
    // The first fetch unloads the scene and the second still uses this component, so its node must
    // outlive the scene.
    const Ref<WWWRequest> www = Node::Create("WWW")->AddComponent<WWWRequest>();
    player.Step();
    const auto fetch = [&](std::string path) {
        return Answer<std::string>([&](auto done) { www->StartRoutine(www->IRequest(server.Url(path), done)); });
    };
    EXPECT_EQ(fetch("/holidays"), "[]");
    EXPECT_EQ(fetch("/missing"), "");
    EXPECT_EQ(Logged("Version update request warning : www "), 1);
}

TEST_F(Network, EachTimeEndpointsReplyIsRead)
{
    // An expected 0 means that no time was found. Milliseconds are cut to seconds: 1900000000123
    // becomes 1900000000. The last two rows hold readable numbers that are implausible as the
    // present time, and they give 0 as well.
    const std::tuple<const char*, const char*, std::int64_t> cases[] = {
        {"taobao", R"({"data": {"t": "1900000000123"}})", kTrueTime},
        {"taobao", R"({"data": 1900000000})", 0},
        {"qqVideo", "<root><s>o</s><t>1900000000</t></root>", kTrueTime},
        {"qqVideo", "<root><t>1900000000", 0},
        {"suning", R"({"currentTime": 1900000000123})", kTrueTime},
        {"suning", "[1900000000]", 0},
        {"maker2", R"({"time": 1900000000})", kTrueTime},
        {"maker2", R"({"time": null})", 0},
        {"maker2", "<html>", 0},
        {"googlePlay", "1900000000123", kTrueTime},
        {"akamai", "19000", 0},
        {"akamai", "9900000000", 0},
    };
    for (const auto& [name, reply, expected] : cases) {
        SetTimeHost(name, name);
        EXPECT_EQ(RequestParseTime::ParseText(fmt::format("https://{}/", name), reply), expected) << reply;
    }
    EXPECT_EQ(RequestParseTime::ParseText("https://unknown/", "1900000000"), 0);
}

TEST_F(Network, HttpSourcesAgreeOnceThereIsANetworkAndTheClockCountsFromThen)
{
    const auto wrong = SecureServer(), cut = SecureServer(), first = SecureServer(), second = SecureServer(),
               unasked = SecureServer();
    TrustSecureServers();
    wrong->Serve("/play/log/timestamp", std::to_string(kTrueTime - 100));
    cut->Serve("/", "19000");
    first->Serve("/time_json.php", R"({"time": 1900000000})");
    // This reply is 99 s after the one from first and agrees with it, while the wrong one lies 100
    // s before it and does not.
    second->Serve("/api/ct.do", R"({"currentTime": 1900000099000})");
    SetTimeHost("googlePlay", wrong->Host());
    SetTimeHost("akamai", cut->Host());
    SetTimeHost("maker2", first->Host());
    SetTimeHost("suning", second->Host());
    SetTimeHost("maker1", unasked->Host());

    Device::SetReachability(NetworkReachability::NotReachable);
    GetServerTime::DataStandardTime();
    player.Wait(60s);
    EXPECT_TRUE(wrong->Requests().empty());
    EXPECT_NEAR(Tools::GetServerTime(), GetServerTime::LocalTime(), 1);

    Device::SetReachability(NetworkReachability::ViaCarrierDataNetwork);
    player.WaitInRealTime(GetServerTime::IsGetServerTime, "agreement");
    // Half a second past 10 keeps the whole-second result away from the boundary. The clock starts
    // from the first of the agreeing answers, not from the second with its extra 99 s.
    player.Wait(10.5s);
    EXPECT_EQ(Tools::GetServerTime(), kTrueTime + 10);
    EXPECT_TRUE(unasked->Requests().empty());
    EXPECT_EQ(wrong->Requests().size(), 1u);
}

TEST_F(Network, ALoneHttpSourceNeverAgreesAndIsNotStormed)
{
    const auto lone = SecureServer();
    TrustSecureServers();
    lone->Serve("/", std::to_string(kTrueTime));
    SetTimeHost("akamai", lone->Host());
    GetServerTime::DataStandardTime();
    const Clock::Elapsed start = Clock::Now();
    // Three requests include two pauses between laps, which must take 10 s or more together. The
    // same host repeating itself does not count as agreement.
    player.WaitUntil([&] { return lone->Requests().size() == 3; }, "three laps");
    EXPECT_GE(Clock::Now() - start, 10s);
    EXPECT_FALSE(GetServerTime::IsGetServerTime());
}

TEST_F(Network, SntpHostsAreAskedAgainUntilTwoSoundAnswersAgree)
{
    // These two agree with each other at transmit time 0, which must not pass for agreement on the
    // time.
    const SntpServer zero(SntpServer::kUnixTimeOf1900), zeroToo(SntpServer::kUnixTimeOf1900);
    const SntpServer cut(kTrueTime, 44), wrong(kTrueTime + 5000), right(kTrueTime), rightToo(kTrueTime);
    std::vector hosts = {zero.Host(),  zeroToo.Host(), cut.Host(),
                         wrong.Host(), right.Host(),   std::string("localhost:1")};
    SetSntpHosts(hosts);
    GetServerTime::DataStandardTime();
    player.WaitInRealTime([&] { return right.requests == 2; }, "a second pass");
    EXPECT_FALSE(GetServerTime::IsGetServerTime());

    hosts.push_back(rightToo.Host());
    // The new list takes effect from the third pass, which is why 7 answers follow two rounds of 6
    // in the log count below.
    SetSntpHosts(hosts);
    player.WaitInRealTime(GetServerTime::IsGetServerTime, "agreement");
    EXPECT_EQ(GetServerTime::NTPServerTime(), kTrueTime);
    player.WaitInRealTime([&] { return Logged("NTPServer:[") == 6 + 6 + 7; }, "the last answers");
    player.Wait(5s);
    EXPECT_EQ(rightToo.requests, 1);
}

} // namespace
} // namespace lk
