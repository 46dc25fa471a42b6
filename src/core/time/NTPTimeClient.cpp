#include "core/time/NTPTimeClient.h"

#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/dispatch/Loom.h"
#include "core/time/GetServerTime.h"
#include "core/time/ServerTimeUtil.h"
#include "engine/system/Settings.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace lk {

namespace {

using Packet = std::array<std::uint8_t, 48>;

constexpr Seconds kPauseBetweenPasses = 1s;
constexpr timeval kReceiveTimeout{.tv_sec = 4};
constexpr std::uint8_t kClientRequestOfVersion3 = 0x1B;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

ssize_t Checked(ssize_t result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

struct UdpSocket {
    const int descriptor = static_cast<int>(Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)));

    ~UdpSocket() { close(descriptor); }
};

auto Resolve(const std::string& ntpUrl)
{
    const std::size_t colon = ntpUrl.rfind(':');
    const std::string port = colon == std::string::npos ? "123" : ntpUrl.substr(colon + 1);
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(ntpUrl.substr(0, colon).c_str(), port.c_str(), &wanted, &found))
        throw std::runtime_error(gai_strerror(error));
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, &freeaddrinfo);
}

Packet Exchange(const std::string& ntpUrl)
{
    const auto address = Resolve(ntpUrl);
    const UdpSocket udp;
    Packet packet{kClientRequestOfVersion3};
    Checked(connect(udp.descriptor, address->ai_addr, address->ai_addrlen));
    Checked(setsockopt(udp.descriptor, SOL_SOCKET, SO_RCVTIMEO, &kReceiveTimeout, sizeof kReceiveTimeout));
    Checked(send(udp.descriptor, packet.data(), packet.size(), 0));
    if (Checked(recv(udp.descriptor, packet.data(), packet.size(), 0)) < std::ssize(packet))
        throw std::runtime_error("The reply is too short");
    return packet;
}

std::int64_t BigEndianWord(const Packet& packet, std::size_t offset)
{
    std::int64_t word = 0;
    for (std::uint8_t byte : std::span(packet).subspan(offset, 4))
        word = word << 8 | byte;
    return word;
}

std::int64_t UnixSeconds(const Packet& reply)
{
    using namespace std::chrono;
    const seconds whole(BigEndianWord(reply, kTransmitSeconds));
    if (whole == 0s)
        throw std::runtime_error("The reply holds no time");
    const milliseconds fraction(BigEndianWord(reply, kTransmitFraction) * 1000 >> 32);
    return round<seconds>(sys_days(1900y / 1 / 1) + whole + fraction).time_since_epoch().count();
}

} // namespace

void NTPTimeClient::GetTimeAsync()
{
    if (GetServerTime::IsGetServerTime())
        return;
    std::vector<std::string> hosts = Settings::GetStrings(Tools::IsChinese() ? "time.ntpUrl_cn" : "time.ntpUrl_en");
    std::erase(hosts, "");

    const Action completion = Unowned([cbCount = std::size_t{0}, asked = hosts.size()]() mutable {
        if (++cbCount == asked)
            DelayCallAction::Instance()->DelayStart(kPauseBetweenPasses, GetTimeAsync);
    });
    for (const std::string& ntpUrl : hosts)
        RequestNtp::AsyncStart(ntpUrl, completion);
}

void RequestNtp::AsyncStart(std::string ntpUrl, Action completion)
{
    Loom::Initialize();
    // Detached, because a name lookup cannot be cut short and must not hold up quitting. The thread touches only its
    // own values and state that is never destroyed.
    std::thread([ntpUrl = std::move(ntpUrl), completion = std::move(completion)] {
        GetTime(ntpUrl);
        Loom::QueueOnMainThread(completion);
    }).detach();
}

bool RequestNtp::GetTime(const std::string& ntpUrl)
{
    try {
        const std::int64_t seconds = UnixSeconds(Exchange(ntpUrl));
        LogInfo("===NTPServer:[{0}], NTPTime:[{1}]", ntpUrl, seconds);
        Loom::QueueOnMainThread(Unowned([ntpUrl, seconds] { ServerTimeUtil::AddTime(ntpUrl, seconds); }));
        return true;
    } catch (const std::exception& error) {
        LogInfo("====NTPServer:[{}], {}", ntpUrl, error.what());
        return false;
    }
}

} // namespace lk
