/*
 * Holds the player at a gate until an ad has been seen or a wait has passed. A press in
 * OnPanelSwitch asks for an ad, closeSelf takes the answer, and Pass records the gate and closes
 * it. m_Stage lets one answer through for each opening. The saved type selects both the title and
 * the flag under which the gate counts as passed.
 */
#include "story/screens/Window_GameAdvertising.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/AdsMgr.h"
#include "services/android/NativeLoadingDialog.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr std::string_view kGateKey = "GameAdvertising";
constexpr Seconds kWaitWithoutAd = 5s;

std::string PassedFlag()
{
    // Type 2 gives "GameAdvertising2", so each type is passed separately. SetType has to come
    // before IsComplete or OpenWindow.
    return fmt::format("{}{}", kGateKey, Window_GameAdvertising::Type());
}

} // namespace

void Window_GameAdvertising::Describe(Class<Window_GameAdvertising>& c)
{
    c.Field("_button", &Window_GameAdvertising::_button);
    c.Field("m_Title", &Window_GameAdvertising::m_Title);
    c.Field("m_TitleStr", &Window_GameAdvertising::m_TitleStr, IdKind::Text);
}

int Window_GameAdvertising::Type()
{
    return GameDataMgr::GetInt(kGateKey);
}

void Window_GameAdvertising::SetType(int type)
{
    GameDataMgr::SaveInt(kGateKey, type);
}

bool Window_GameAdvertising::IsComplete()
{
    return GameDataMgr::IsDo(PassedFlag());
}

void Window_GameAdvertising::OpenWindow(Callback<Ref<Window_GameAdvertising>> opened)
{
    // For a gate already passed, nothing opens and the callback is dropped.
    if (!IsComplete())
        WindowManager::OpenWindow<Window_GameAdvertising>(std::move(opened));
}

Ref<Window_GameAdvertising> Window_GameAdvertising::GetWindow()
{
    return WindowManager::FindWindow<Window_GameAdvertising>();
}

void Window_GameAdvertising::Start()
{
    _button->onClick.Add({this, &Window_GameAdvertising::OnPanelSwitch});
}

void Window_GameAdvertising::Open()
{
    WindowBase::Open();
    m_Stage = Stage::Offering;
    GameMgr::ShowStartHome(true);
    HideUI();
    // The type must be an index within m_TitleStr, as at() rejects others.
    m_Title->SetText(LanguageMgr::GetText(m_TitleStr.at(Type())));
}

void Window_GameAdvertising::Close()
{
    WindowBase::Close();
    GameMgr::ShowStartHome(false);
    ShowUI();
    // Taken out before it runs, so a second Close cannot run it again.
    std::exchange(m_TouchAction, {})();
}

// An ad that the player closes early gives no answer, so the offer stands while one plays.
void Window_GameAdvertising::OnPanelSwitch()
{
    if (m_Stage != Stage::Offering)
        return;
    SoundManager::PlayEffect(SoundName::TouchButton);
    const Callback<bool> answered(this, &Window_GameAdvertising::closeSelf);
    const bool isGoldMode = GameMgr::IsPay();
    // With no ad ready, the callback given to this check brings the answer later. Until then the
    // stage ignores further presses.
    if (!(isGoldMode ? AdsMgr::IsInterAdOk(answered) : AdsMgr::IsRewardAdOk(answered)))
        m_Stage = Stage::WaitingForAd;
    else if (isGoldMode)
        AdsMgr::ShowInterstitialAd({this, [this] { closeSelf(true); }});
    else
        AdsMgr::ShowRewardAd(AdsMgr::kChapterGateAd, answered);
}

void Window_GameAdvertising::closeSelf(bool adSeen)
{
    // Claims the stage and tests it in one step: the first answer goes on, and a later one finds
    // Passing and returns.
    if (std::exchange(m_Stage, Stage::Passing) == Stage::Passing)
        return;
    if (adSeen)
        return Pass();

    NativeLoadingDialog::ShowLoading("", LanguageMgr::GetText("108"));
    const auto giveUp = [this] {
        NativeLoadingDialog::HideLoading();
        Pass();
    };
    // Without an ad the gate still opens, five seconds later.
    CallAfter(kWaitWithoutAd, {this, giveUp});
}

void Window_GameAdvertising::Pass()
{
    // Saved before Close, whose action may ask IsComplete or set another type.
    GameDataMgr::SaveDo(PassedFlag());
    Close();
}

} // namespace lk
