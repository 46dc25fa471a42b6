/*
 * Shows the player's settings and writes changes through at once, to SoundManager for the volumes
 * and to the settings record for vibration and language. The window keeps no copy of its own: Open
 * and the icon buttons fill the controls from those places. The controls are filled without
 * notifying, so that showing a value does not count as a change by the player. Which of the
 * optional entries appear depends on the channel and the build.
 */
#include "story/screens/Window_Setting.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/EventCenter.h"
#include "core/platform/BuildSetting.h"
#include "data/records/GameDataMgr.h"
#include "engine/system/Device.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/ZSDK.h"
#include "shell/store/AppConst.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

// Anything above zero goes to 0, and 0 goes to 1: 0.4 becomes 0, and the next press gives 1, not
// 0.4, because the old level is not kept.
float MutedOrFull(float volume)
{
    return volume == 0 ? 1 : 0;
}

} // namespace

void Window_Setting::Describe(Class<Window_Setting>& c)
{
    c.Field("m_SeSlider", &Window_Setting::m_SeSlider);
    c.Field("m_BgmSlider", &Window_Setting::m_BgmSlider);
    c.Field("m_LineSe", &Window_Setting::m_LineSe);
    c.Field("m_LineBgm", &Window_Setting::m_LineBgm);
    c.Field("m_Shake", &Window_Setting::m_Shake);
    c.Field("m_SwitchText", &Window_Setting::m_SwitchText);
    c.Field("versionText", &Window_Setting::versionText);
    c.Field("m_BackObject", &Window_Setting::m_BackObject);
    c.Field("m_Language", &Window_Setting::m_Language);
    c.Field("m_Privacy", &Window_Setting::m_Privacy);
    c.Field("m_Terms", &Window_Setting::m_Terms);
    c.Field("m_MoreGame", &Window_Setting::m_MoreGame);
    c.Field("m_Mail", &Window_Setting::m_Mail);
    c.Method("ChangeSeVol", &Window_Setting::ChangeSeVol);
    c.Method("ChangeBgmVol", &Window_Setting::ChangeBgmVol);
    c.Method("BtnSeBolIcon", &Window_Setting::BtnSeBolIcon);
    c.Method("BtnBgmIcon", &Window_Setting::BtnBgmIcon);
    c.Method("ToggleDebug", &Window_Setting::ToggleDebug);
    c.Method("Btn_LanguageClick", &Window_Setting::Btn_LanguageClick);
    c.Method("Btn_Privacy", &Window_Setting::Btn_Privacy);
    c.Method("Btn_Terms", &Window_Setting::Btn_Terms);
    c.Method("Btn_MoreGame", &Window_Setting::Btn_MoreGame);
    c.Method("Btn_Like", &Window_Setting::Btn_Like);
    c.Method("Btn_Home", &Window_Setting::Btn_Home);
    c.Method("Btn_Close", &Window_Setting::Btn_Close);
}

void Window_Setting::OpenWindow(Callback<Ref<Window_Setting>> opened)
{
    WindowManager::OpenWindow<Window_Setting>(std::move(opened));
}

Ref<Window_Setting> Window_Setting::GetWindow()
{
    return WindowManager::FindWindow<Window_Setting>();
}

void Window_Setting::Open()
{
    WindowBase::Open();
    ShowVolumes();
    // The toggle must be set before ShowShakeLabel, which reads the toggle and not the record.
    m_Shake->SetOnWithoutNotify(GameDataMgr::_SettingUserData->IsOpenShake());
    ShowShakeLabel();
    versionText->SetText(fmt::format("ver:{}_{}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
    ShowChannelEntries();
}

// A button that would do nothing, such as a link without an address, is not offered.
void Window_Setting::ShowChannelEntries() const
{
    const bool allowsMoreGames = !Tools::IsHardCore() && !Tools::IsMiniGame() && Tools::Channel() != ChannelID::M4399;
    // When IsPay or IsMiniGame holds, neither legal page shows, whatever the addresses; otherwise
    // each one still needs its own address.
    const bool showsLegalPages = !GameMgr::IsPay() && !Tools::IsMiniGame();
    // Language and mail take turns: IsHardCore shows the mail entry and hides the language one,
    // and otherwise the reverse.
    m_Language->SetActive(!Tools::IsHardCore());
    m_Mail->SetActive(Tools::IsHardCore());
    m_MoreGame->SetActive(allowsMoreGames && !AppConst::MoreGameUrl().empty());
    m_Privacy->SetActive(showsLegalPages && !BuildSetting::PrivacyUrl().empty());
    m_Terms->SetActive(showsLegalPages && !BuildSetting::TermsUrl().empty());
}

void Window_Setting::ShowBack(bool show) const
{
    m_BackObject->SetActive(show);
}

void Window_Setting::ChangeSeVol()
{
    // A change reported while the window's node is inactive is dropped, so it cannot overwrite the
    // current volume.
    if (!GetNode().IsActive())
        return;
    SoundManager::SetSEVolume(m_SeSlider->Value());
    UpdateLine();
}

void Window_Setting::ChangeBgmVol()
{
    if (!GetNode().IsActive())
        return;
    SoundManager::SetBgmVolume(m_BgmSlider->Value());
    UpdateLine();
}

void Window_Setting::BtnSeBolIcon()
{
    SoundManager::ClickEffect();
    SoundManager::SetSEVolume(MutedOrFull(SoundManager::SEVolume()));
    // The press changed the volume behind the slider's back, so the slider has to be moved as well
    // as the line.
    ShowVolumes();
}

void Window_Setting::BtnBgmIcon()
{
    SoundManager::ClickEffect();
    SoundManager::SetBgmVolume(MutedOrFull(SoundManager::BgmVolume()));
    ShowVolumes();
}

void Window_Setting::ShowVolumes() const
{
    m_SeSlider->SetValueWithoutNotify(SoundManager::SEVolume());
    m_BgmSlider->SetValueWithoutNotify(SoundManager::BgmVolume());
    UpdateLine();
}

// A line is on only at exactly 0, the same test that MutedOrFull uses, so a visible line means
// that the next press on the icon brings full volume.
void Window_Setting::UpdateLine() const
{
    m_LineSe->SetActive(SoundManager::SEVolume() == 0);
    m_LineBgm->SetActive(SoundManager::BgmVolume() == 0);
}

void Window_Setting::ToggleDebug(bool on)
{
    SoundManager::ClickEffect();
    GameDataMgr::_SettingUserData->SetIsOpenShake(on);
    ShowShakeLabel();
    Log::i(on ? "开启" : "关闭");
}

void Window_Setting::ShowShakeLabel() const
{
    m_SwitchText->SetText(LanguageMgr::GetText(m_Shake->IsOn() ? "578" : "579"));
}

void Window_Setting::Btn_LanguageClick()
{
    using namespace LanguageMgr;
    if (Tools::IsHardCore())
        return;
    SoundManager::PlayEffect(SoundName::TouchButton);
    // There are two choices only: simplified goes to traditional, and anything else goes to
    // simplified.
    const int language = GetLanguage() == kSimplifiedChinese ? kTraditionalChinese : kSimplifiedChinese;
    // The new language must be in place before the refresh and the events, since listeners such as
    // LanguageTextComponent look their words up at that moment.
    SetLanguage(language);
    GameDataMgr::_SettingUserData->SetLanguage(language);
    UIRoot::Instance->RefreshLanguage();
    // This label is chosen by code from the toggle, so it is looked up again here.
    ShowShakeLabel();
    EventCenter::SendEvent("RefreshLanguage");
    EventCenter::SendEvent(EventCenterName::LanguageChanged);
}

void Window_Setting::Btn_Privacy()
{
    SoundManager::ClickEffect();
    ZSDK::ShowWeb(BuildSetting::PrivacyUrl());
}

void Window_Setting::Btn_Terms()
{
    SoundManager::ClickEffect();
    ZSDK::ShowWeb(BuildSetting::TermsUrl());
}

void Window_Setting::Btn_MoreGame()
{
    SoundManager::ClickEffect();
    Device::OpenURL(AppConst::MoreGameUrl());
}

void Window_Setting::Btn_Like()
{
    SoundManager::ClickEffect();
}

void Window_Setting::Btn_Home()
{
    SoundManager::ClickEffect();
    GameMgr::BackToStart();
    Close();
}

void Window_Setting::Btn_Close()
{
    SoundManager::ClickEffect();
    Btn_CloseWindow();
}

} // namespace lk
