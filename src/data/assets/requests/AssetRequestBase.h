#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"

namespace lk {

// Fetches one bundle from one kind of source, on a node of its own under "[AssetRequest]". Every request that was
// started ends by calling OnDone on a later frame, with or without a bundle.
class AssetRequestBase : public Component {
public:
    template <class Request>
    static Ref<AssetRequestBase> alloc()
    {
        return CreateHost()->AddComponent<Request>();
    }

    virtual void Create(const std::string& sbName, bool isShowLoadUI, Action onComplete, Action fiald);
    // Adds another caller's callbacks behind the earlier ones.
    void Join(Action onComplete, Action onFiald);
    virtual void LoadAB() = 0;
    virtual void ReLoad() {}

    const std::string& abName() const { return m_AbName; }
    const std::shared_ptr<Bundle>& assetBundle() const { return m_AssetBundle; }
    bool isDone() const { return m_AssetBundle != nullptr; }
    bool isError() const { return m_HasFailed; }
    double useTime() const { return m_UseTime; } // milliseconds

    // Each destroys the request, takes the loading mask down and tells the callers.
    void OnComplete() { Close(std::move(m_OnComplete)); }
    void OnFiald() { Close(std::move(m_OnFiald)); }
    void Destroy() { GetNode().Destroy(); }

    // A progress line, written when AssetConfig::ShowLog is on.
    static void Log(std::string_view log);

    Callback<AssetRequestBase&> OnDone;

protected:
    // Notes the time and writes the progress line.
    void Begin(std::string_view log);
    void LoadFile(std::filesystem::path file);
    // Ends without a bundle.
    void Fail(std::string_view reason);
    void Finish(std::shared_ptr<Bundle> bundle);
    // Names come from tables and lists that may have been downloaded, and they become paths.
    bool HasPlainNames() const;

    std::string m_AbName;
    std::string realName;
    std::string md5;
    bool isShowLoad = false;

private:
    static Ref<Node> CreateHost();
    Routine IWait(std::filesystem::path file);
    void SetUseTime();
    void Close(std::vector<Action> callbacks);

    std::vector<Action> m_OnComplete;
    std::vector<Action> m_OnFiald;
    std::shared_ptr<Bundle> m_AssetBundle;
    double startTime = 0;
    double m_UseTime = 0;
    bool m_HasFailed = false;
};

} // namespace lk
