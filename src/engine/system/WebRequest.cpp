/*
 * Sends HTTP requests through libcurl's multi interface, driven by the frame loop. Send builds a
 * Transfer, which owns an easy handle and the buffers it points to, and Network keeps it in a map
 * until it ends. Poll, run in the input phase, moves the transfers on, takes finished and overdue
 * ones out of the map and calls their callbacks. Nothing here locks the map, so requests must be
 * started and aborted on the thread that runs the frames. The library is reached through a table
 * of function pointers; the first use fills it, and throws if the library cannot be opened.
 */
#include "engine/system/WebRequest.h"

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/scene/Frame.h"
#include "engine/system/LateLibrary.h"
#include "engine/system/Settings.h"

#include <curl/curl.h>
#include <openssl/sha.h>

#include <array>
#include <map>

namespace lk {

namespace {

constexpr long kMaxRedirects = 10;
constexpr const char* kWebSchemes = "http,https";

// The library's functions, looked up when a request first needs them.
struct Curl {
    Curl()
    {
        Find(globalInit, "curl_global_init");
        Find(easyInit, "curl_easy_init");
        Find(easyCleanup, "curl_easy_cleanup");
        Find(easySetopt, "curl_easy_setopt");
        Find(easyGetinfo, "curl_easy_getinfo");
        Find(easyStrerror, "curl_easy_strerror");
        Find(easyEscape, "curl_easy_escape");
        Find(free, "curl_free");
        Find(strequal, "curl_strequal");
        Find(slistAppend, "curl_slist_append");
        Find(slistFreeAll, "curl_slist_free_all");
        Find(multiInit, "curl_multi_init");
        Find(multiSetopt, "curl_multi_setopt");
        Find(multiAddHandle, "curl_multi_add_handle");
        Find(multiRemoveHandle, "curl_multi_remove_handle");
        Find(multiPerform, "curl_multi_perform");
        Find(multiPoll, "curl_multi_poll");
        Find(multiInfoRead, "curl_multi_info_read");
    }

    // decltype only names the types, so each pointer has the header's signature without the
    // program having to link to the library.
    decltype(curl_global_init)* globalInit;
    decltype(curl_easy_init)* easyInit;
    decltype(curl_easy_cleanup)* easyCleanup;
    decltype(curl_easy_setopt)* easySetopt;
    decltype(curl_easy_getinfo)* easyGetinfo;
    decltype(curl_easy_strerror)* easyStrerror;
    decltype(curl_easy_escape)* easyEscape;
    decltype(curl_free)* free;
    decltype(curl_strequal)* strequal;
    decltype(curl_slist_append)* slistAppend;
    decltype(curl_slist_free_all)* slistFreeAll;
    decltype(curl_multi_init)* multiInit;
    decltype(curl_multi_setopt)* multiSetopt;
    decltype(curl_multi_add_handle)* multiAddHandle;
    decltype(curl_multi_remove_handle)* multiRemoveHandle;
    decltype(curl_multi_perform)* multiPerform;
    decltype(curl_multi_poll)* multiPoll;
    decltype(curl_multi_info_read)* multiInfoRead;

private:
    template <class Function>
    static void Find(Function*& function, const char* name)
    {
        function = LateLibrary::Web().Find<Function>(name);
    }
};

const Curl& Lib()
{
    // If a function is missing the constructor throws, and the next call tries again, as with any
    // static whose initialization failed.
    static const Curl curl;
    return curl;
}

template <auto Curl::* Free>
struct FreeWith {
    void operator()(auto* pointer) const { (Lib().*Free)(pointer); }
};

std::string Sha256Hex(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits a byte, so 10 becomes "0a" and the 32 bytes give 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// One request in flight.
class Transfer {
public:
    // The library keeps pointers to m_Error, m_Body and the header list, so a Transfer must stay
    // at one address while its handle lives. It copies the other strings and the request body, so
    // the request may go once this returns. A timeout of zero or less sets no deadline.
    Transfer(const WebRequest& request, Callback<const WebResponse&> done)
        : m_Done(std::move(done))
        , m_Deadline(request.timeout > 0s ? Clock::RealTime() + request.timeout : Clock::Elapsed::max())
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
        // A redirect would carry the session token to another host.
        Set(CURLOPT_FOLLOWLOCATION, request.credentials ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, m_Error.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &m_Body);
        if (const std::string authorities = Settings::GetString("web.caFile"); !authorities.empty())
            Set(CURLOPT_CAINFO, authorities.c_str());

        SetMethod(request);
        for (const auto& [name, value] : request.headers)
            AddHeader(name, value);
        if (request.credentials)
            Sign(*request.credentials, request.body);
        // Comes after all the steps that add headers, since the first one added changes the head
        // of the list from null.
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    CURL* Handle() const { return m_Easy.get(); }
    bool IsOverdue() const { return Clock::RealTime() >= m_Deadline; }

    // Runs once the transfer has left the map. A status of 400 or more is an error that still
    // hands over status and body, so a 404 arrives with its page and "HTTP 404". After a library
    // error the body received so far is dropped.
    void Finish(CURLcode result)
    {
        WebResponse response;
        if (result != CURLE_OK) {
            response.error = m_Error.front() ? m_Error.data() : Lib().easyStrerror(result);
        } else {
            long status = 0;
            Lib().easyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
            response = {static_cast<int>(status), std::move(m_Body),
                        status >= 400 ? fmt::format("HTTP {}", status) : ""};
        }
        Guarded([&] { m_Done(response); });
    }

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, std::string* body)
    {
        body->append(bytes, count);
        // A smaller count would make the library end the transfer with a write error.
        return count;
    }

    // The library reads the value as a C variadic argument, so a number must already have the
    // exact type that the option expects; hence the L suffixes.
    void Set(CURLoption option, auto value) { Lib().easySetopt(Handle(), option, value); }

    void SetMethod(const WebRequest& request)
    {
        if (request.method == "HEAD")
            return Set(CURLOPT_NOBODY, 1L);
        if (request.method == "POST" || request.method == "PUT" || !request.body.empty()) {
            // The size goes first, since the next option copies that many bytes at once. Without
            // it the library would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
            // Left alone, the library would call every body a form.
            const auto isContentType = [](const auto& header) {
                // Ignores case, so a caller's "content-type" counts too.
                return Lib().strequal(header.first.c_str(), "Content-Type");
            };
            if (std::ranges::none_of(request.headers, isContentType))
                AddHeader("Content-Type", "application/octet-stream");
        }
        // The body options above turn the request into a POST, so a PUT or DELETE needs its name
        // set over that.
        if (request.method != "GET" && request.method != "POST")
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void Sign(const SigV4Credentials& credentials, std::string_view body)
    {
        // The library computes the signature itself, taking the access and secret keys from the
        // user name and password.
        Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", credentials.region, credentials.service).c_str());
        Set(CURLOPT_USERNAME, credentials.accessKey.c_str());
        Set(CURLOPT_PASSWORD, credentials.secretKey.c_str());
        AddHeader("x-amz-content-sha256", Sha256Hex(body));
        if (!credentials.sessionToken.empty())
            AddHeader("x-amz-security-token", credentials.sessionToken);
    }

    void AddHeader(std::string_view name, std::string_view value)
    {
        // "Name;" is how the library is asked for an empty value.
        std::string line = value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value);
        // A line break in a value that came from a server must not start a header of its own.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        // Released first, since reset() would otherwise free the very list that the append
        // returns.
        m_Headers.reset(Lib().slistAppend(m_Headers.release(), line.c_str()));
    }

    Callback<const WebResponse&> m_Done;
    // By the game's clock, not the library's, so that it follows a virtual one.
    Clock::Elapsed m_Deadline;
    std::string m_Body;
    std::array<char, CURL_ERROR_SIZE> m_Error{};
    std::unique_ptr<curl_slist, FreeWith<&Curl::slistFreeAll>> m_Headers;
    // Declared last and so destroyed first, while the headers, body and error buffer that the
    // handle points to still exist.
    std::unique_ptr<CURL, FreeWith<&Curl::easyCleanup>> m_Easy{Lib().easyInit()};
};

// Moves all transfers on, once a frame.
class Network {
public:
    static Network& Instance()
    {
        static Immortal<Network> network;
        return *network;
    }

    void Start(std::unique_ptr<Transfer> transfer)
    {
        if (!m_Multi) {
            Lib().globalInit(CURL_GLOBAL_DEFAULT);
            m_Multi = Lib().multiInit();
            Frame::On(Frame::Phase::Input, [] { Instance().Poll(); });
        }
        CURL* handle = transfer->Handle();
        // Set again at each start, so a changed limit holds from the next request on.
        Lib().multiSetopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
        Lib().multiAddHandle(m_Multi, handle);
        m_Transfers.emplace(handle, std::move(transfer));
    }

    void AbortAll()
    {
        // The taken transfer is destroyed at the end of the statement without Finish, so its
        // callback is not called.
        while (!m_Transfers.empty())
            Take(m_Transfers.begin()->first);
    }

    long connectionsPerHost = 0; // no limit

private:
    void Poll()
    {
        if (m_Transfers.empty())
            return;
        // Virtual frames take no time, and would run through minutes of the game before any server could answer.
        if (Clock::IsVirtual())
            Lib().multiPoll(m_Multi, nullptr, 0, static_cast<int>(Clock::RealDelta() / 1ms), nullptr);

        int count = 0;
        Lib().multiPerform(m_Multi, &count);
        while (const CURLMsg* message = Lib().multiInfoRead(m_Multi, &count)) {
            // Copied before Take, since removing the handle makes the message invalid.
            const CURLcode result = message->data.result;
            // The transfer is out of the map by now, so a callback that calls AbortAll cannot
            // destroy the one it runs in. It lives until this statement ends.
            Take(message->easy_handle)->Finish(result);
        }
        // One at a time, since a callback may start or abort others.
        while (CURL* handle = FindOverdue())
            Take(handle)->Finish(CURLE_OPERATION_TIMEDOUT);
    }

    CURL* FindOverdue() const
    {
        const auto found = std::ranges::find_if(m_Transfers, [](const auto& each) { return each.second->IsOverdue(); });
        return found != m_Transfers.end() ? found->first : nullptr;
    }

    std::unique_ptr<Transfer> Take(CURL* handle)
    {
        // The handle must be in the map. It has to leave the multi handle before the Transfer's
        // destructor cleans it up.
        Lib().multiRemoveHandle(m_Multi, handle);
        return std::move(m_Transfers.extract(handle).mapped());
    }

    CURLM* m_Multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> m_Transfers;
};

} // namespace

void WebRequest::Send(Callback<const WebResponse&> done) const
{
    Network::Instance().Start(std::make_unique<Transfer>(*this, std::move(done)));
}

std::string WebRequest::EscapeURL(std::string_view text)
{
    // The copy ends in a zero byte, which matters for empty text: given a length of 0 the library
    // measures the string itself. "a b" becomes "a%20b".
    const std::unique_ptr<char, FreeWith<&Curl::free>> escaped(
        Lib().easyEscape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())));
    return escaped.get();
}

void WebRequest::LimitConnectionsPerHost(int count)
{
    Network::Instance().connectionsPerHost = count;
}

void WebRequest::AbortAll()
{
    Network::Instance().AbortAll();
}

} // namespace lk
