/*
 * Runs the title screen: it starts or replays chapters, deletes saves and leads to the settings.
 * GameDataMgr::isReview is the shared switch that tells a replay from normal play, so each path
 * that starts a chapter here sets it before MissionMgr::StartMission. Deleting goes through a
 * dialog or, on one channel, through a rewarded ad, and the removal itself runs in the callback.
 * Open and Close switch GameMgr::ShowStartHome on and off.
 */
#include "story/screens/Window_Start.h"

#include "compliance/Authentication_Flow.h"
#include "core/CoreHooks.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/MissionMgr.h"
#include "services/ads/AdManager.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/ZSDK.h"
#include "story/hud/Window_CW.h"
#include "story/screens/Window_Setting.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr float kPromptDimAlpha = 0.4f;
constexpr Seconds kPromptPulse = 1200ms;
constexpr Seconds kMusicFade = 300ms;

void PlayTap()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
}

} // namespace

void Window_Start::Describe(Class<Window_Start>& c)
{
    c.Field("m_BgmName", &Window_Start::m_BgmName, IdKind::Sound);
    c.Field("_StartText", &Window_Start::_StartText);
    c.Field("m_DeleteWindow", &Window_Start::m_DeleteWindow);
    c.Field("m_DleteText", &Window_Start::m_DleteText);
    c.Field("m_SpecialBtn", &Window_Start::m_SpecialBtn);
    c.Field("m_DeleteBtn", &Window_Start::m_DeleteBtn);
    c.Field("m_DeleteCurrentBtn", &Window_Start::m_DeleteCurrentBtn);
    c.Field("m_HuaWeiDeleteBtn", &Window_Start::m_HuaWeiDeleteBtn);
    c.Field("m_HuaWeiWindow", &Window_Start::m_HuaWeiWindow);
    c.Field("m_MoreWonderful", &Window_Start::m_MoreWonderful);
    c.Field("m_16Year", &Window_Start::m_16Year);
    c.Method("Btn_Start", &Window_Start::Btn_Start);
    c.Method("Btn_StartChapter", &Window_Start::Btn_StartChapter);
    c.Method("OnStartChapter", &Window_Start::OnStartChapter);
    c.Method("Btn_Continue", &Window_Start::Btn_Continue);
    c.Method("Btn_Setting", &Window_Start::Btn_Setting);
    c.Method("Btn_Age", &Window_Start::Btn_Age);
    c.Method("Btn_MoreWonderful", &Window_Start::Btn_MoreWonderful);
    c.Method("Btn_DeleteWindow", &Window_Start::Btn_DeleteWindow);
    c.Method("Btn_CloseDeleteWindow", &Window_Start::Btn_CloseDeleteWindow);
    c.Method("Btn_ClearAll", &Window_Start::Btn_ClearAll);
    c.Method("Btn_ClearChapter", &Window_Start::Btn_ClearChapter);
    c.Method("Btn_HuaWeiWindow", &Window_Start::Btn_HuaWeiWindow);
    c.Method("Btn_HuaWeiWindowClose", &Window_Start::Btn_HuaWeiWindowClose);
    c.Method("Btn_ClearAllHuawei", &Window_Start::Btn_ClearAllHuawei);
}

void Window_Start::OpenWindow(Callback<Ref<Window_Start>> opened)
{
    WindowManager::OpenWindow<Window_Start>(std::move(opened));
}

void Window_Start::CloseWindow()
{
    WindowManager::CloseWindow(WindowName::Window_Start);
}

void Window_Start::Open()
{
    WindowBase::Open();
    GameMgr::ShowStartHome(true);
    GameDataMgr::isReview = false;
    GameDataMgr::_SettingUserData->SaveData();
    SoundManager::PlayBGM(m_BgmName);
    ShowChannelEntries();
}

void Window_Start::Close()
{
    WindowBase::Close();
    GameMgr::ShowStartHome(false);
}

void Window_Start::Start()
{
    // The prompt falls to an alpha of 0.4 in 1.2 s and rises again in the next 1.2 s. It loops
    // without end, so starting it in Open would add another tween at each opening.
    tween::Fade(_StartText, kPromptDimAlpha, kPromptPulse).SetEase(Ease::InOutQuad).SetLoops(kForever, LoopType::Yoyo);
}

void Window_Start::ShowChannelEntries() const
{
    const bool isHuaWei = ZSDK::ChannelName() == "HuaWei";
    m_HuaWeiDeleteBtn->SetActive(isHuaWei);
    // The channel with its own delete button hides the ordinary one. Elsewhere the ordinary ones
    // are switched on once NowMission is above 0; at 0 their state is left as it was.
    if (isHuaWei) {
        m_DeleteBtn->SetActive(false);
    } else if (GameDataMgr::NowMission() > 0) {
        m_DeleteBtn->SetActive(true);
        m_DeleteCurrentBtn->SetActive(true);
    }

    for (const std::string_view name : {"Footer", "Footer1"}) {
        if (const Ref<Node> footer = GetNode().Find(name); footer && Tools::Channel() == ChannelID::GooglePlay)
            footer->SetActive(false);
    }
    // The channel alone is not enough: the hook jumpLeisureSubject must be set as well.
    m_MoreWonderful->SetActive(Tools::Channel() == ChannelID::Oppo && CoreHooks::Get().jumpLeisureSubject);
    m_16Year->SetActive(!GameMgr::IsPay());
}

// Starting

void Window_Start::Btn_Start()
{
    PlayTap();
    // A replay that only led to the coming-soon window has left the switch on.
    GameDataMgr::isReview = false;
    OnStartMission(GameDataMgr::NowMission());
}

void Window_Start::Btn_StartChapter(int chapter)
{
    Log::i(fmt::format("打开{}", chapter));
    // The switch goes on first, then the chapter's replay record is cleared, so that a replay
    // starts from the beginning and not where an earlier one stopped.
    GameDataMgr::isReview = true;
    GameDataMgr::RemoveReviewData(chapter);
    OnStartMission(chapter);
}

void Window_Start::OnStartChapter(int chapter)
{
    GameDataMgr::isReview = false;
    MissionMgr::StartMission(chapter);
}

void Window_Start::OnStartMission(int chapter)
{
    // Asking is what makes this channel's network fetch an ad.
    if (Tools::Channel() == ChannelID::Oppo)
        AdManager::Instance()->IsInterAdOk(ADTYPE::A_Auto);
    MissionMgr::StartMission(chapter);
}

// Deleting

void Window_Start::Btn_DeleteWindow()
{
    PlayTap();
    m_DeleteWindow->SetActive(true);
    // NowMission may lie beyond the last chapter there is, so the number shown is capped: with
    // NowMission 6 and maxChapter 5 the text names chapter 5.
    const int chapter = std::min(GameDataMgr::NowMission(), GameDataMgr::ChapterAbCfgs().maxChapter);
    m_DleteText->SetText(ReplaceAll(LanguageMgr::GetText("Common_1076"), "[num]", std::to_string(chapter)));
    if (m_SpecialBtn)
        m_SpecialBtn->SetActive(false);
}

void Window_Start::Btn_CloseDeleteWindow()
{
    m_DeleteWindow->SetActive(false);
}

void Window_Start::Btn_ClearAll()
{
    PlayTap();
    // Nothing is deleted yet: the steps are packed into an action that the dialog receives. The
    // data goes before OnStartChapter, so that chapter 0 does not start on the old record.
    const Action startOver(this, [this] {
        GameDataMgr::RemoveAllData();
        SoundManager::BgmFadeOut(kMusicFade);
        Btn_CloseDeleteWindow();
        OnStartChapter(0);
    });
    Window_CW::OpenWindow({this, [startOver](Ref<Window_CW> dialog) { dialog->ShowDeleteData(startOver); }});
}

void Window_Start::Btn_ClearChapter()
{
    PlayTap();
    // Fixed at the press and captured by value, so the dialog and the removal speak of the same
    // chapter even if NowMission changes in between.
    const int chapter = std::min(GameDataMgr::NowMission(), GameDataMgr::kLastChapter);
    const Action remove(this, [this, chapter] {
        GameDataMgr::RemoveChapter(chapter);
        // Puts the progress at the chapter just removed, so that Btn_Start goes on from there.
        // This matters when the cap above has lowered the number.
        GameDataMgr::SetNowMission(chapter);
        Btn_CloseDeleteWindow();
    });
    Window_CW::OpenWindow({this, [=](Ref<Window_CW> dialog) { dialog->ShowDeleteCurrentData(chapter, remove); }});
}

void Window_Start::Btn_HuaWeiWindow()
{
    PlayTap();
    m_HuaWeiWindow->SetActive(true);
}

void Window_Start::Btn_HuaWeiWindowClose()
{
    PlayTap();
    m_HuaWeiWindow->SetActive(false);
}

void Window_Start::Btn_ClearAllHuawei()
{
    Log::i("华为清理存档");
    PlayTap();
    if (AdManager::Instance()->IsRewardAdOk(ADTYPE::A_Auto))
        AdManager::Instance()->ShowRewardAd({this, &Window_Start::OnClearAllAdEnded}, ADTYPE::A_Auto);
    else
        Window_CW::OpenAdNotReady();
}

void Window_Start::OnClearAllAdEnded(bool watched)
{
    // Nothing has been removed at this point, so an ad that was not watched costs the player no
    // data.
    if (!watched)
        return Window_CW::OpenAdNotReady();
    Log::i("华为清理存档成功");
    // Unlike Btn_ClearAll, this stays on the title and starts no chapter.
    GameDataMgr::RemoveAllData();
    UIRoot::Instance->ShowFloatingText(LanguageMgr::GetText("Common_1084"));
    m_HuaWeiWindow->SetActive(false);
}

// Other entries

void Window_Start::Btn_Setting()
{
    PlayTap();
    // The title is already showing, so the settings window hides its button for returning to it.
    Window_Setting::OpenWindow([](Ref<Window_Setting> settings) { settings->ShowBack(false); });
}

void Window_Start::Btn_Age()
{
    SoundManager::ClickEffect();
    Authentication_Flow::OpenAgeTip("");
}

void Window_Start::Btn_MoreWonderful()
{
    Tools::OppoLeisureSubject();
}

} // namespace lk
