/*
 * Leads a popup through three groups of buttons: the offer, the success and the retry. Starting a
 * download hides them all; its states then come back to DownState, which writes the progress until
 * one is marked as success or failure and shows the matching group. The popup ends by destroying
 * its node and giving true or false to the stored callback.
 */
#include "data/config/UpdateConfigTip.h"

#include "data/config/CheckNewConfig.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/base/Logging.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void UpdateConfigTip::Describe(Class<UpdateConfigTip>& c)
{
    c.Field("contentText", &UpdateConfigTip::contentText);
    c.Field("tipText", &UpdateConfigTip::tipText);
    c.Field("updateObj", &UpdateConfigTip::updateObj);
    c.Field("updateSucObj", &UpdateConfigTip::updateSucObj);
    c.Field("retryObj", &UpdateConfigTip::retryObj);
    c.Method("Btn_Update", &UpdateConfigTip::Btn_Update);
    c.Method("Btn_Retry", &UpdateConfigTip::Btn_Retry);
    c.Method("Btn_Cancel", &UpdateConfigTip::Btn_Cancel);
    c.Method("Btn_Suc", &UpdateConfigTip::Btn_Suc);
}

// If the template is missing, an error is logged and the callback is not called.
void UpdateConfigTip::ShowUpdateConfigTip(Callback<bool> sucCallBack)
{
    const auto popup = Resources::Load<Prefab>("UpdateConfigTip");
    if (!popup)
        return LogError("The built-in template UpdateConfigTip is missing");
    popup->Instantiate()->GetComponent<UpdateConfigTip>()->onSucCallBack = sucCallBack;
}

void UpdateConfigTip::Awake()
{
    const auto scaler = GetComponent<CanvasScaler>();
    if (!scaler)
        return;
    const Vec2 portrait = Screen::kDesignSize;
    // A square screen counts as portrait, since the comparison is strict.
    const bool isLandscape = Screen::Size().y < Screen::Size().x;
    scaler->SetReferenceResolution(isLandscape ? Vec2(portrait.y, portrait.x) : portrait);
    scaler->SetMatch(isLandscape ? 1 : 0);
}

// Null matches none of the groups and so hides all three.
void UpdateConfigTip::ShowOnly(Ref<Node> group)
{
    for (const Ref<Node>& each : {updateObj, updateSucObj, retryObj})
        each->SetActive(each == group);
}

void UpdateConfigTip::Btn_Update()
{
    // First, because a download that fails at once must find the line to stop.
    m_WaitingLine = StartRoutine(IUpdatePar());
    StartDown(false);
}

void UpdateConfigTip::Btn_Retry()
{
    StartDown(true);
}

void UpdateConfigTip::StartDown(bool isRetry)
{
    // The buttons go before the download starts. Hidden afterwards, they would take with them the
    // group that an immediate failure had just shown.
    ShowOnly(nullptr);
    CheckNewConfig::Instance()->StartDown({this, &UpdateConfigTip::DownState}, isRetry);
}

void UpdateConfigTip::DownState(const ConfigDownState& state)
{
    if (!state.isDownSuc && !state.isDownFail)
        return contentText->SetText(fmt::format("{}  {}/ {}", state.nowDownFile, state.current, state.total));

    contentText->SetText(state.isDownSuc ? "更新成功" : "更新失败");
    ShowOnly(state.isDownSuc ? updateSucObj : retryObj);
    tipText->SetActive(false);
    m_WaitingLine.Stop();
    if (state.isDownSuc)
        CheckNewConfig::Instance()->IsLocalNew = false;
}

Routine UpdateConfigTip::IUpdatePar()
{
    constexpr int kMostDots = 3;
    tipText->SetActive(true);
    // The count runs 1, 2, 3, 0 and round again, as (3 + 1) % 4 is 0. The loop has no end of its
    // own; DownState stops it.
    for (int dots = 1;; dots = (dots + 1) % (kMostDots + 1)) {
        tipText->SetText("(60秒超时)更新中" + std::string(dots, '.'));
        co_await 300ms;
    }
}

void UpdateConfigTip::Btn_Cancel()
{
    GetNode().Destroy();
    std::exchange(onSucCallBack, {})(false);
}

void UpdateConfigTip::Btn_Suc()
{
    StartRoutine(Reload());
}

Routine UpdateConfigTip::Reload()
{
    contentText->SetText("重新加载配置中...");
    // Gives the text above a frame to appear before the callback runs.
    co_await NextFrame{};
    GetNode().Destroy();
    std::exchange(onSucCallBack, {})(true);
}

} // namespace lk
