#include "core/storage/DataSaveHelper.h"

#include "core/Tools.h"
#include "core/crypto/SecretHelper.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/platform/Platform.h"
#include "core/storage/KvData.h"
#include "core/storage/UserData.h"
#include "engine/scene/Frame.h"

#include <condition_variable>
#include <thread>

namespace lk::DataSaveHelper {

namespace {

constexpr float kWebPeriodSeconds = 1;
constexpr const char* kUpdateName = "DataSaveHelper";

using Texts = std::map<std::string, std::string, std::less<>>;

// A text moves from `ofThisFrame` through `requestStrDic` and `beingWritten` to its file.
// KvDataConfig::WriteLock is always taken before the pending lock.
struct Writer {
    // Of the main thread.
    bool StopThread = true;
    bool hooked = false;
    bool perFrame = false;
    float intervalTime = 0;
    int framesSaved = 0;
    Texts ofThisFrame;
    std::jthread thread;

    // Never held while encrypting or writing, so the main thread does not wait for the disk.
    std::mutex pendingLock;
    std::condition_variable_any wake;
    Texts requestStrDic;
    Texts beingWritten;
};

Writer& TheWriter()
{
    static Immortal<Writer> writer;
    return *writer;
}

void HandOverFrame()
{
    Writer& writer = TheWriter();
    if (writer.ofThisFrame.empty())
        return;
    ++writer.framesSaved;
    std::scoped_lock lock(writer.pendingLock);
    for (auto& [key, text] : writer.ofThisFrame)
        writer.requestStrDic[key] = std::move(text);
    writer.ofThisFrame.clear();
}

void WriteRecord(const std::string& key, const std::string& text)
{
    const std::string stored = Tools::IsDev() ? text : SecretHelper::AESEncrypt(text);
    // A failed cipher gives the empty text, which would wipe the record.
    if (!text.empty() && !stored.empty())
        KvData::SetString(key, stored);
}

void WriteQueued()
{
    Writer& writer = TheWriter();
    std::scoped_lock writing(KvDataConfig::WriteLock());
    {
        std::scoped_lock lock(writer.pendingLock);
        writer.beingWritten.swap(writer.requestStrDic);
    }
    for (const auto& [key, text] : writer.beingWritten)
        Guarded([&] { WriteRecord(key, text); });

    std::scoped_lock lock(writer.pendingLock);
    writer.beingWritten.clear();
}

void AsyncSave(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        WriteQueued();
        std::unique_lock lock(TheWriter().pendingLock);
        TheWriter().wake.wait_for(lock, stop, kWritePeriod, [] { return false; });
    }
}

} // namespace

void Start()
{
    Writer& writer = TheWriter();
    if (!std::exchange(writer.StopThread, false))
        return;
    if (!std::exchange(writer.hooked, true))
        Frame::On(Frame::Phase::End, HandOverFrame);

    writer.perFrame = Platform::IsWebGL();
    if (writer.perFrame)
        DelayCallAction::Instance()->AddUpdateAction(kUpdateName, Update);
    else
        writer.thread = std::jthread(AsyncSave);
}

void Stop()
{
    Writer& writer = TheWriter();
    writer.StopThread = true;
    writer.thread = {};
    writer.ofThisFrame.clear();
    writer.requestStrDic.clear();
    if (std::exchange(writer.perFrame, false))
        DelayCallAction::Instance()->RemoveUpdateAction(kUpdateName);
}

void AddDataStr(std::string_view fileName, std::string forSaveData)
{
    if (!TheWriter().StopThread)
        TheWriter().ofThisFrame[std::string(fileName)] = std::move(forSaveData);
}

std::optional<std::string> PendingText(std::string_view fileName)
{
    Writer& writer = TheWriter();
    std::scoped_lock lock(writer.pendingLock);
    for (const Texts* texts : {&writer.ofThisFrame, &writer.requestStrDic, &writer.beingWritten}) {
        if (const auto found = texts->find(fileName); found != texts->end())
            return found->second;
    }
    return std::nullopt;
}

void WriteNow(std::string_view fileName, std::string_view text)
{
    Writer& writer = TheWriter();
    std::scoped_lock writing(KvDataConfig::WriteLock());
    {
        std::scoped_lock lock(writer.pendingLock);
        writer.ofThisFrame.erase(std::string(fileName));
        writer.requestStrDic.erase(std::string(fileName));
    }
    KvData::SetString(fileName, text);
}

void Flush()
{
    HandOverFrame();
    WriteQueued();
    UserData::FinishWriting();
}

void Finish()
{
    TheWriter().thread = {};
    Flush();
}

int FramesSaved()
{
    return TheWriter().framesSaved;
}

void Update(float deltaTime)
{
    Writer& writer = TheWriter();
    if (writer.StopThread)
        return;
    writer.intervalTime += deltaTime;
    if (writer.intervalTime > kWebPeriodSeconds) {
        WriteQueued();
        writer.intervalTime = 0;
    }
}

} // namespace lk::DataSaveHelper
