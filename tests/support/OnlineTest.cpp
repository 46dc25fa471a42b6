/*
 * Plays the servers that the game talks to, on a LoopbackServer, and checks what arrives with
 * OpenSSL. The constructor points a copy of the settings at the server and registers the handlers,
 * which run on the server's threads, one at a time under `answering`. GrantCredential hands out a
 * token that spells out a permission, and ServeObject expects that token on signed requests. Check
 * sets the number of queries left for an identity, and Query counts it down. Play returns only
 * after the handler in progress has finished, so a test can then read the members.
 */
#include "support/OnlineTest.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Files.h"
#include "engine/system/Settings.h"

#include <fmt/ranges.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <pthread.h>

#include <mutex>

namespace lk {

namespace {

using Json = nlohmann::ordered_json;
using Bytes = std::vector<unsigned char>;

constexpr const char* kServerTime = "1700000000";
constexpr const char* kSecretKey = "temporary-secret";

// Held while a request is answered.
std::mutex answering;

Bytes BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string Hex(const Bytes& bytes)
{
    // The format applies to each byte, so 0x0a and 0xff give "0aff" with the leading zero kept.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const EVP_MD* algorithm, std::string_view text)
{
    Bytes digest(EVP_MD_size(algorithm));
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr);
    return Hex(digest);
}

Bytes Hmac(const Bytes& key, std::string_view text)
{
    Bytes code(EVP_MD_size(EVP_sha256()));
    HMAC(EVP_sha256(), key.data(), std::ssize(key), BytesOf(text).data(), text.size(), code.data(), nullptr);
    return code;
}

Bytes FromBase64(const std::string& text)
{
    Bytes bytes(text.size());
    // EVP_DecodeBlock counts padding as decoded zero bytes, so one byte is taken off for each '='.
    // "QQ==" decodes to 3 bytes, less 2, which leaves 1. The buffer is large enough because four
    // characters yield three bytes.
    bytes.resize(EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), std::ssize(text)) - std::ranges::count(text, '='));
    return bytes;
}

// The nonce and the tag are for GCM.
std::string Decrypt(const EVP_CIPHER* cipher, const Bytes& key, const Bytes& input, const Bytes& nonce = {},
                    Bytes tag = {})
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL may write up to a block more than it was given, hence the spare block.
    Bytes plain(input.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    int rest = 0;
    EVP_DecryptInit(context.get(), cipher, key.data(), nonce.data());
    EVP_DecryptUpdate(context.get(), plain.data(), &size, input.data(), std::ssize(input));
    if (!tag.empty())
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, std::ssize(tag), tag.data());
    // For GCM this is where the tag is compared, so it has to be set before. For ECB it is the
    // padding that is checked. Either failure fails the test.
    EXPECT_EQ(EVP_DecryptFinal(context.get(), plain.data() + size, &rest), 1);
    return {plain.begin(), plain.begin() + size + rest};
}

// The query is the parameter's name and value run together, such as "ai" and its value, or empty
// for a request without parameters.
void ExpectSigned(const httplib::Request& request, const std::string& query)
{
    const std::string timestamps = request.get_header_value("timestamps");
    // Ten digits of seconds and then the 123 that /time_json.php puts at the end of its time. The
    // seconds are not compared, only the length and the ending.
    EXPECT_TRUE(timestamps.size() == 13 && timestamps.ends_with("123")) << timestamps;
    EXPECT_EQ(request.get_header_value("appId"), "remote-app");
    // The hash covers the key, the query, the three header names each followed by its value, and
    // the raw body, with nothing in between. A change in the order of any of them changes the
    // signature.
    EXPECT_EQ(request.get_header_value("sign"),
              Digest(EVP_sha256(), fmt::format("{}{}appIdremote-appbizId1234567890timestamps{}{}",
                                               OnlineTest::kRemoteKey, query, timestamps, request.body)));
}

// Checks the signature and returns the decrypted body. The "data" field is base64 of a 12-byte
// nonce, the ciphertext and a 16-byte tag, so 40 decoded bytes hold 12 bytes of content.
std::string SignedContent(const httplib::Request& request)
{
    ExpectSigned(request, "");
    // The key is written as 32 hex digits, which make the 16 bytes that AES-128 takes.
    Bytes key(16);
    OPENSSL_hexstr2buf_ex(key.data(), key.size(), nullptr, OnlineTest::kRemoteKey, 0);
    const Bytes sealed = FromBase64(Json::parse(request.body).at("data"));
    return Decrypt(EVP_aes_128_gcm(), key, {sealed.begin() + 12, sealed.end() - 16},
                   {sealed.begin(), sealed.begin() + 12}, {sealed.end() - 16, sealed.end()});
}

// Computes the AWS Signature Version 4 of the request anew and compares the whole Authorization
// header with it, so the credential's scope and the list of signed headers are checked too.
void ExpectSigV4(const httplib::Request& request, const std::string& region)
{
    const std::string date = request.get_header_value("x-amz-date");
    const std::string scope = fmt::format("{}/{}/s3/aws4_request", date.substr(0, 8), region);
    const std::string authorization = request.get_header_value("Authorization");
    // The second part between commas is "SignedHeaders=a;b", and what follows its '=' is the list
    // of names.
    const std::string names = Split(Split(authorization, ',').at(1), '=').at(1);
    // Unless the token is signed, the signature says nothing about the permission that it carries.
    EXPECT_TRUE(names.find("x-amz-security-token") != std::string::npos) << names;

    std::string headers;
    // The lines follow the order of the signed names. Each ends in a newline, so the one after
    // them in the format below makes the blank line that the canonical request needs.
    for (const std::string& name : Split(names, ';'))
        headers += name + ":" + request.get_header_value(name) + "\n";
    // The empty line after the target is an empty query string.
    const std::string canonical = fmt::format("{}\n{}\n\n{}\n{}\n{}", request.method, request.target, headers, names,
                                              Digest(EVP_sha256(), request.body));
    Bytes key = BytesOf(std::string("AWS4") + kSecretKey);
    // Each step's result is the key of the next: the date, the region, "s3" and "aws4_request", in
    // that order.
    for (const std::string& step : Split(scope, '/'))
        key = Hmac(key, step);
    const Bytes signature =
        Hmac(key, fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", date, scope, Digest(EVP_sha256(), canonical)));
    EXPECT_EQ(authorization, fmt::format("AWS4-HMAC-SHA256 Credential=temporary-id/{}, SignedHeaders={}, Signature={}",
                                         scope, names, Hex(signature)));
}

// Only status 0 carries a player's id. Status 1 is still pending and 2 is refused, while errcode
// stays 0 for all of them.
std::string Outcome(int status)
{
    Json result = {{"status", status}};
    if (status == 0)
        result["pi"] = OnlineTest::kPlayerId;
    return Json{{"errcode", 0}, {"errmsg", "OK"}, {"data", {{"result", result}}}}.dump();
}

bool FileHolds(const std::filesystem::path& file, std::string_view text)
{
    // A file that gives no text counts as empty, so a log that was not written simply does not
    // hold the text.
    return ReadWholeFile(file).value_or("").find(text) != std::string::npos;
}

} // namespace

OnlineTest::OnlineTest()
{
    // A game that started in the middle of an answer would inherit its locks.
    [[maybe_unused]] static const int registered =
        pthread_atfork([] { answering.lock(); }, [] { answering.unlock(); }, [] { answering.unlock(); });

    UseSettings("verified");
    // The server is a member, so it is already listening on its port when this body runs.
    Json overlay = Json::parse(ReplaceAll(*ReadWholeFile(*options.settings), "127.0.0.1:8750", server.Host()));
    // Server time stays that of the virtual clock.
    overlay.erase("time");
    // The changed settings go to a folder of the test's own, and the file they were read from
    // stays as it is.
    options.settings = m_SettingsFolder / "verified.json";
    WriteFileAtomically(*options.settings, overlay.dump());

    const auto route = [this](const std::string& path, auto handler) {
        // The lock lasts for the whole handler, so handlers do not overlap and their members need
        // no lock of their own. std::invoke takes both the member functions and the lambda below,
        // which gets the test as its first argument.
        server.Handle(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(answering);
            std::invoke(handler, this, request, response);
        });
    };
    route("/cos/tmpkey", &OnlineTest::GrantCredential);
    // Paths without a handler are taken for objects in the store, so a wrong address gets the
    // store's NoSuchKey answer.
    route("*", &OnlineTest::ServeObject);
    route("/idcard/authentication/check", &OnlineTest::Check);
    route("/idcard/authentication/query", &OnlineTest::Query);
    route("/behavior/collection/loginout", [](OnlineTest* test, const httplib::Request& request, httplib::Response&) {
        test->behaviourReports.push_back(SignedContent(request));
    });
    // Doubled braces are fmt's escape; the body reads {"time": 1700000000123}.
    server.Serve("/time_json.php", fmt::format(R"({{"time": {}123}})", kServerTime));
    // Only the "universal" entry has the values that ExpectSigned checks, so a game that took the
    // first entry would fail the test.
    server.Serve("/api/get_authentication_setting.php", fmt::format(R"({{"data": [
        {{"name": "product1", "appID": "a", "secretKey": "b", "bizId": "c"}},
        {{"name": "universal", "appID": "remote-app", "secretKey": "{}", "bizId": "1234567890"}}]}})",
                                                                    kRemoteKey));
}

void OnlineTest::Play(const std::function<void(Player&)>& script)
{
    GameTest::Play(script);
    // The game can be over while a server thread is still finishing its handler. Taking the lock
    // waits for it.
    const std::lock_guard lastAnswerIsOver(answering);
}

bool OnlineTest::Logged(std::string_view text) const
{
    return FileHolds(dataFolder / "logs/latchkey.log", text);
}

bool OnlineTest::Reported(std::string_view text) const
{
    return FileHolds(dataFolder / "logs/analytics.jsonl", text);
}

void OnlineTest::GrantCredential(const httplib::Request& request, httplib::Response& response)
{
    const Json body = Json::parse(request.body);
    // The decrypted credential has three fields between colons: the product's tag, the server's
    // time in seconds and the path that is asked for.
    const std::vector<std::string> fields =
        Split(Decrypt(EVP_aes_128_ecb(), BytesOf(Settings::GetString("cloud.credentialKey")),
                      FromBase64(body.at("credential"))),
              ':');
    EXPECT_EQ(fields.at(0), Settings::GetString("cloud.productTag"));
    EXPECT_EQ(fields.at(1), kServerTime);

    // The token spells out what it allows.
    const std::string grant = body.at("action").get<std::string>() + " " + fields.at(2);
    credentialRequests.push_back(grant);
    response.body =
        Json{{"secretid", "temporary-id"}, {"secretkey", kSecretKey}, {"token", grant}, {"err_code", 0}}.dump();
}

void OnlineTest::ServeObject(const httplib::Request& request, httplib::Response& response)
{
    // A request without the header is served unchecked.
    if (request.has_header("Authorization")) {
        const std::vector<std::string> path = Split(request.path, '/');
        ExpectSigV4(request, path.at(1));
        // The permission is for the folder: the parts after the bucket, without the last. A PUT to
        // "/eu/store/other/data/ID/save" must carry "put other/data/ID".
        EXPECT_EQ(request.get_header_value("x-amz-security-token"),
                  fmt::format("{} {}", request.method == "PUT" ? "put" : "get",
                              fmt::join(path.begin() + 3, path.end() - 1, "/")));
    }

    if (request.method == "PUT") {
        objects[request.path] = request.body;
    } else if (objects.contains(request.path)) {
        response.body = objects.at(request.path);
    } else {
        response.status = 404;
        response.body = "<Error><Code>NoSuchKey</Code><Message>No such key.</Message></Error>";
    }
}

void OnlineTest::Check(const httplib::Request& request, httplib::Response& response)
{
    const std::string content = SignedContent(request);
    const Json identity = Json::parse(content);
    const std::string name = identity.at("name");
    const std::string number = identity.at("idNum");
    const std::string ai = Digest(EVP_md5(), number);
    // Comparing the text rather than the parsed values also fixes the order of the fields and the
    // lack of spaces. The ai is the MD5 of the number in hex.
    EXPECT_EQ(content, fmt::format(R"({{"name":"{}","idNum":"{}","ai":"{}"}})", name, number, ai));

    const std::map<std::string, std::string> replies = {
        {"Fails", Outcome(2)},           {"Slow", Outcome(1)},
        {"Stuck", Outcome(1)},           {"Nonsense", "<html>Welcome to the hotel's network</html>"},
        {"NoData", R"({"errcode": 0})"}, {"Quoted", Json{{"errcode", 2001}, {"errmsg", identity}}.dump()},
    };
    // Query lowers the count before it looks at it. From 2, the first query gives 1 and is
    // pending, the second gives 0 and is verified; with the pending answer to Check, "Slow" is
    // pending twice. The largest int does not run out in a test.
    m_QueriesLeft[ai] = name == "Slow" ? 2 : std::numeric_limits<int>::max();
    // "Down" still gets the body of a verified player, so a game that ignored the status would let
    // the player in.
    response.status = name == "Down" ? 503 : 200;
    response.body = replies.contains(name) ? replies.at(name) : Outcome(0);
}

void OnlineTest::Query(const httplib::Request& request, httplib::Response& response)
{
    const std::string ai = request.get_param_value("ai");
    ExpectSigned(request, "ai" + ai);
    // Throws for an ai that Check has not seen.
    response.body = Outcome(--m_QueriesLeft.at(ai) > 0 ? 1 : 0);
}

} // namespace lk
