#include "core/net/WWWRequest.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Scene.h"
#include "engine/system/WebRequest.h"

namespace lk {

namespace {

// A server that never answers must not leave the caller waiting for ever.
constexpr Seconds kTimeout = 30s;

} // namespace

Routine WWWRequest::IRequest(std::string url, Callback<const std::string&> onReadResult)
{
    if (url.empty())
        co_return;
    const WebRequest request{.url = std::move(url), .timeout = kTimeout};
    const WebResponse response = co_await Await<const WebResponse&>([&request](auto done) { request.Send(done); });
    m_Failed = response.Failed();
    onReadResult(std::string(Utf8::WithoutByteOrderMark(response.body)));
    if (response.Failed())
        LogWarning("Version update request warning : www {0}", response.error);
}

void WWWRequest::Start()
{
    Scene::KeepAcrossScenes(this);
}

} // namespace lk
