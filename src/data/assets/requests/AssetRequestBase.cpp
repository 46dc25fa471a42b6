#include "data/assets/requests/AssetRequestBase.h"

#include "data/FileNames.h"
#include "data/assets/Asset.h"
#include "data/assets/AssetUtility.h"
#include "engine/assets/BundleLoad.h"
#include "engine/base/Logging.h"
#include "engine/scene/Scene.h"

namespace lk {

Ref<Node> AssetRequestBase::CreateHost()
{
    static Ref<Node> group;
    if (!group) {
        group = Node::Create("[AssetRequest]");
        Scene::KeepAcrossScenes(group);
    }
    return Node::Create({}, group);
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, Action onComplete, Action fiald)
{
    const ABConfig& config = AssetConfig::GetAbConfig(sbName);
    GetNode().SetName(sbName);
    m_AbName = sbName;
    realName = config.RealName;
    md5 = config.Md5;
    isShowLoad = isShowLoadUI;
    Join(onComplete, fiald);
}

void AssetRequestBase::Join(Action onComplete, Action onFiald)
{
    m_OnComplete.push_back(onComplete);
    m_OnFiald.push_back(onFiald);
}

void AssetRequestBase::Log(std::string_view log)
{
    if (AssetConfig::ShowLog)
        LogInfo("{}", log);
}

bool AssetRequestBase::HasPlainNames() const
{
    return IsPlainFileName(m_AbName) && IsPlainFileName(realName);
}

void AssetRequestBase::Begin(std::string_view log)
{
    Log(log);
    startTime = AssetUtility::NowTime();
}

void AssetRequestBase::LoadFile(std::filesystem::path file)
{
    StartRoutine(IWait(std::move(file)));
}

Routine AssetRequestBase::IWait(std::filesystem::path file)
{
    const BundleLoad load = BundleLoad::FromFile(file);
    while (!load.IsDone())
        co_await NextFrame{};
    Finish(load.Result());
}

void AssetRequestBase::Fail(std::string_view reason)
{
    LogWarning("Bundle '{}': {}", m_AbName, reason);
    CallAfter(0s, {this, [this] { Finish(nullptr); }});
}

void AssetRequestBase::Finish(std::shared_ptr<Bundle> bundle)
{
    m_HasFailed = !bundle;
    m_AssetBundle = std::move(bundle);
    SetUseTime();
    OnDone(*this);
}

void AssetRequestBase::SetUseTime()
{
    m_UseTime = AssetUtility::NowTime() - startTime;
}

void AssetRequestBase::Close(std::vector<Action> callbacks)
{
    Destroy();
    Asset::OnHideResLoad(isShowLoad);
    // One caller's slip must not leave the others waiting.
    for (const Action& callback : callbacks)
        Guarded(callback);
}

} // namespace lk
