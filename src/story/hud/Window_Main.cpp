/*
 * Drives the buttons and icons laid over a scene. Init sets up what the payment mode decides and
 * builds two wiggle sequences, which later calls restart, pause or complete. An open lock hands in
 * its callbacks through the Show methods, the Btn_ methods run them on a tap, and the Hide methods
 * switch the buttons off again. One button serves both phone and lens, chosen by chapter and by
 * whether lens mode is on. The hint button follows a deadline that Update compares with the clock,
 * as long as m_isShowTipAnimation is false.
 */
#include "story/hud/Window_Main.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/lens/MindVision.h"
#include "scene/GameRoot.h"
#include "shell/GameMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"
#include "story/guide/Guide.h"
#include "story/hints/Window_Tips.h"
#include "story/hud/Payment.h"
#include "story/hud/Window_CW.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_Setting.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr auto kTipsPatience = 60s;
constexpr Seconds kPhoneRest = 3s;
constexpr float kPhoneScale = 0.85f;
constexpr int kFirstLensChapter = 2;

Sequence Wiggle(Ref<Node> icon, float restScale)
{
    // The turns add to the current angle, so 20, -20, 20, -20, 0 takes the icon to 20, 0, 20, 0, 0
    // degrees and each round ends as upright as it began. A round lasts 300 + 500 + 200 + 500 ms,
    // so three take 4.5 s.
    const Sequence wiggle(icon);
    for (int round = 0; round < 3; ++round) {
        wiggle.Append(tween::Scale(icon, 1.1f, 300ms));
        for (const float turn : {20.f, -20.f, 20.f, -20.f, 0.f})
            wiggle.Append(tween::RotateLocal(icon, {0, 0, turn}, 100ms, RotateMode::LocalAxisAdd));
        wiggle.Append(tween::Scale(icon, restScale, 200ms)).AppendInterval(500ms);
    }
    // The window completes and restarts the same sequence many times, so it has to outlive its own
    // end.
    wiggle.Keep();
    return wiggle;
}

void PlayTap()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
}

// For the buttons that must not interrupt a scene.
bool AcceptTap()
{
    const bool accepted = GameBase::CanTouch() && GameBase::CanUITouch();
    // A refused tap stays silent: the sound plays only when both checks pass.
    if (accepted)
        PlayTap();
    return accepted;
}

} // namespace

void Window_Main::Describe(Class<Window_Main>& c)
{
    c.Field("_Bag", &Window_Main::_Bag);
    c.Field("m_SkipImage", &Window_Main::m_SkipImage);
    c.Field("m_SkipGoldText", &Window_Main::m_SkipGoldText);
    c.Field("m_SkipGoldIcon", &Window_Main::m_SkipGoldIcon);
    c.Field("m_SkipAdIcon", &Window_Main::m_SkipAdIcon);
    c.Field("m_ResetImage", &Window_Main::m_ResetImage);
    c.Field("m_GamePlayImage", &Window_Main::m_GamePlayImage);
    c.Field("m_GoldObject", &Window_Main::m_GoldObject);
    c.Field("m_GoldText", &Window_Main::m_GoldText);
    c.Field("m_PhoneImage", &Window_Main::m_PhoneImage);
    c.Field("m_PhoneIcon", &Window_Main::m_PhoneIcon);
    c.Field("m_LensIcon", &Window_Main::m_LensIcon);
    c.Field("m_CloseMindVision", &Window_Main::m_CloseMindVision);
    c.Field("m_magnifierImage", &Window_Main::m_magnifierImage);
    c.Method("Btn_Skip", &Window_Main::Btn_Skip);
    c.Method("Btn_Reset", &Window_Main::Btn_Reset);
    c.Method("Btn_GamesArePlayed", &Window_Main::Btn_GamesArePlayed);
    c.Method("Btn_OpenHit", &Window_Main::Btn_OpenHit);
    c.Method("Btn_OpenSetting", &Window_Main::Btn_OpenSetting);
    c.Method("BtnShowStore", &Window_Main::BtnShowStore);
    c.Method("Btn_OpenWindowPhoe", &Window_Main::Btn_OpenWindowPhoe);
    c.Method("Btn_OpenMindVision", &Window_Main::Btn_OpenMindVision);
    c.Method("ShowCloseMindVision", &Window_Main::ShowCloseMindVision);
}

Ref<Window_Main> Window_Main::GetWindow()
{
    return WindowManager::FindWindow<Window_Main>();
}

void Window_Main::OpenWindow(Callback<Ref<Window_Main>> opened)
{
    WindowManager::OpenWindow<Window_Main>(std::move(opened));
}

void Window_Main::HideWindow()
{
    if (const Ref<Window_Main> hud = GetWindow())
        hud->Close();
}

void Window_Main::ShowWindow()
{
    if (const Ref<Window_Main> hud = GetWindow())
        hud->Open();
}

void Window_Main::Init()
{
    WindowBase::Init();
    _Bag->Init();

    // One flag decides all three, so exactly one of the two skip icons shows, and the balance
    // appears only beside the gold icon.
    const bool goldMode = GameMgr::IsPay();
    m_SkipGoldIcon->SetActive(goldMode);
    m_SkipAdIcon->SetActive(!goldMode);
    m_GoldObject->SetActive(goldMode);
    Payment::ShowBalanceIn(m_GoldText);

    // The rest belongs to the loop: 4.5 s of wiggling plus 3 s of stillness start a new wiggle
    // every 7.5 s.
    m_PhoneSequence = Wiggle(m_PhoneImage, kPhoneScale).AppendInterval(kPhoneRest);
    m_PhoneSequence.SetLoops(kForever);
    if (!GameDataMgr::IsPhoneShake())
        m_PhoneSequence.Pause();

    // Inside the sequence, so that jumping to its end does not run it.
    m_tipsSequence = Wiggle(m_magnifierImage, 1).AppendCallback({this, &Window_Main::RestartTipsCountdown});
    m_tipsSequence.Complete();
}

void Window_Main::Open()
{
    WindowBase::Open();
    m_Instance = this;
    Payment::AnnounceBalance();
}

void Window_Main::InitBagInfo()
{
    _Bag->InitBagInfo();
    // Phone and lens icon depend on the playing chapter and are chosen nowhere else here, so this
    // has to run again after the chapter changes.
    m_PhoneIcon->SetActive(!HasLens());
    m_LensIcon->SetActive(HasLens());
}

// The buttons of an open lock

void Window_Main::ShowSkipBtn(int gold, Action skip)
{
    // The price is kept besides being shown, because Btn_Skip charges m_UseGlod and not what the
    // label says.
    m_UseGlod = gold;
    m_SkipCallBack = std::move(skip);
    m_SkipGoldText->SetText(std::to_string(gold));
    m_SkipImage->SetActive(true);
}

void Window_Main::HideSkipBtn()
{
    m_SkipImage->SetActive(false);
    // With the callback gone, Btn_Skip finds nothing to run and asks for no payment.
    m_SkipCallBack = nullptr;
}

void Window_Main::ShowResetBtn(Action reset)
{
    m_ResetImage->SetActive(true);
    m_ResetCallBack = std::move(reset);
}

void Window_Main::HideReset()
{
    m_ResetImage->SetActive(false);
    m_ResetCallBack = nullptr;
}

void Window_Main::ShowGamesArePlayed(std::string textId)
{
    m_GamePlayImage->SetActive(true);
    m_gamePlayInfo = std::move(textId);
}

void Window_Main::HideGamesArePlayed()
{
    // The text id is kept: the callback in Btn_GamesArePlayed reads it when the dialog is handed
    // over, and still finds it if the button has been hidden by then.
    m_GamePlayImage->SetActive(false);
}

void Window_Main::HideSkipGameReset()
{
    HideSkipBtn();
    HideReset();
    HideGamesArePlayed();
}

void Window_Main::Btn_Skip()
{
    PlayTap();
    if (m_SkipCallBack)
        Payment::ForSkip(m_UseGlod, {this, [this] { m_SkipCallBack(); }});
}

void Window_Main::Btn_Reset()
{
    PlayTap();
    m_ResetCallBack();
}

void Window_Main::Btn_GamesArePlayed()
{
    PlayTap();
    if (!m_gamePlayInfo.empty())
        Window_CW::OpenWindow({this, [this](Ref<Window_CW> dialog) { dialog->ShowGamesArePlayed(m_gamePlayInfo); }});
}

// The buttons along the top

void Window_Main::Btn_OpenHit()
{
    if (AcceptTap())
        Window_Tips::OpenWindow();
}

void Window_Main::Btn_OpenSetting()
{
    if (AcceptTap())
        Window_Setting::OpenWindow([](Ref<Window_Setting> settings) { settings->ShowBack(true); });
}

void Window_Main::BtnShowStore()
{
    PlayTap();
    Payment::OpenStore();
}

void Window_Main::Btn_OpenWindowPhoe()
{
    if (!AcceptTap())
        return;
    // The running lens mode is tested first, because HasLens is true then as well and would show
    // the lens again instead of ending it. Chapter 2 thus alternates between lens on and off,
    // while chapter 1 opens or closes the phone.
    if (GameRoot::Instance->m_IsMindVision)
        EndLensMode();
    else if (HasLens())
        ShowMindVision();
    else
        TogglePhone();
}

void Window_Main::TogglePhone()
{
    // The lock's buttons go in both directions, whether the phone is about to open or to close.
    HideSkipGameReset();
    const Ref<Window_Phone> phone = Window_Phone::GetWindow();
    if (phone && phone->isOpen)
        return phone->Close();
    Window_Phone::OpenWindow();
    // The window was looked up before OpenWindow, so the guide is hidden only when none existed
    // yet. Opening one that was merely closed leaves the guide alone.
    if (!phone)
        Guide::Instance->HideWeakGuide();
}

void Window_Main::Btn_OpenMindVision()
{
    PlayTap();
    EndLensMode();
}

void Window_Main::ShowCloseMindVision(bool show)
{
    m_CloseMindVision->SetActive(show);
}

bool Window_Main::HasLens()
{
    return GameDataMgr::PlayingChapter() >= kFirstLensChapter;
}

void Window_Main::EndLensMode()
{
    // The flag is cleared before the lens is hidden, so a second call, or one outside lens mode,
    // does nothing.
    if (std::exchange(GameRoot::Instance->m_IsMindVision, false))
        GameRoot::Instance->m_MindVision->HideMindVision();
}

// Calls for attention

void Window_Main::Update()
{
    if (!m_isShowTipAnimation && Clock::Now() > m_tipsAttackTimer) {
        // Set before the restart, so that the following frames do not restart the wiggle again and
        // again. With the wait begun at 100 s, the wiggle starts on the first frame after 160 s
        // and ends 4.5 s later, when its callback sets the next deadline another 60 s on.
        m_isShowTipAnimation = true;
        m_tipsSequence.Restart();
    }
}

void Window_Main::PlayTipsAnimation()
{
    // Puts the icon back to rest if a wiggle was under way. Completing skips the callback at the
    // sequence's end, so the countdown is restarted by hand.
    m_tipsSequence.Complete();
    RestartTipsCountdown();
}

void Window_Main::StopTipsAnimation()
{
    m_tipsSequence.Complete();
    // Claims a wiggle although none is playing: this keeps Update from looking at the deadline
    // until PlayTipsAnimation clears the flag.
    m_isShowTipAnimation = true;
}

void Window_Main::RestartTipsCountdown()
{
    m_tipsAttackTimer = Clock::Now() + kTipsPatience;
    m_isShowTipAnimation = false;
}

void Window_Main::StarPhoneShake()
{
    // Restart also ends the pause that Init or PausePhoneShake may have left.
    m_PhoneSequence.Restart();
    SoundManager::PlayEffect("shakephone");
    UIRoot::Vibrate();
}

void Window_Main::PausePhoneShake()
{
    // Stopped mid-turn, the icon would stay tilted as if broken: it waits upright, at its usual size, for the next
    // news, which starts the wiggle from its beginning anyway.
    m_PhoneSequence.Restart();
    m_PhoneSequence.Pause();
}

} // namespace lk
