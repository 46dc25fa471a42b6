/*
 * Plays the ending film and then offers the buttons. Open starts the film and its music over a
 * full black image, and AnimCGEnd switches to the buttons and fades the black away. SetPlaying
 * keeps the two phases apart, and m_IsPlay tells SetSpeed whether there is a film to speed up. The
 * number stored by the finale decides which lines are shown and whether the altar can be opened
 * again.
 */
#include "story/screens/Window_End.h"

#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "services/ads/AdsMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/ZSDK.h"
#include "shell/store/AppConst.h"
#include "shell/store/JumpManager.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr Seconds kCoverTime = 1s;
constexpr Seconds kRevealTime = 500ms;
constexpr Seconds kBlackFade = 1s;
constexpr Seconds kMusicFade = 300ms;
constexpr float kHeldSpeed = 3;
// The done flag of the finale keeps which ending was played: 1 called her home, 2 sealed the block.
constexpr const char* kFinaleDone = "M4GameOver";
constexpr int kSealed = 2;
constexpr const char* kFinale = "M4Altar2";

bool WasSealed()
{
    return GameDataMgr::GetInt(kFinaleDone) == kSealed;
}

} // namespace

void Window_End::Describe(Class<Window_End>& c)
{
    c.Field("m_Animator", &Window_End::m_Animator);
    c.Field("m_Black", &Window_End::m_Black);
    c.Field("m_Mask", &Window_End::m_Mask);
    c.Field("m_BtnGroup", &Window_End::m_BtnGroup);
    c.Field("m_AnimBtn", &Window_End::m_AnimBtn);
    c.Field("m_AdText", &Window_End::m_AdText);
    c.Field("m_Appraise", &Window_End::m_Appraise);
    c.Field("m_AddChat", &Window_End::m_AddChat);
    c.Field("m_Mail", &Window_End::m_Mail);
    c.Field("m_Lines", &Window_End::m_Lines);
    c.Field("m_SealedLines", &Window_End::m_SealedLines, IdKind::Text);
    c.Field("m_WriteAgain", &Window_End::m_WriteAgain);
    c.Method("Btn_WriteAgain", &Window_End::Btn_WriteAgain);
    c.Field("m_BgmSound", &Window_End::m_BgmSound, IdKind::Sound);
    c.Method("ClickDown", &Window_End::ClickDown);
    c.Method("ClickUp", &Window_End::ClickUp);
    c.Method("AnimCGEnd", &Window_End::AnimCGEnd);
    c.Method("Btn_BackStart", &Window_End::Btn_BackStart);
    c.Method("Btn_Support", &Window_End::Btn_Support);
    c.Method("Btn_Appraise", &Window_End::Btn_Appraise);
    c.Method("Btn_QQ", &Window_End::Btn_QQ);
}

void Window_End::OpenWindow(Callback<Ref<Window_End>> opened)
{
    // Captures the callback by value, because it runs after OpenWindow has returned, once the
    // curtain covers the screen. There is no window yet that could own it, hence Unowned.
    const auto open = [opened] {
        WindowManager::OpenWindow<Window_End>(opened);
        UITransition::Hide({}, kRevealTime);
    };
    UITransition::Play(Unowned(open), kCoverTime);
}

Ref<Window_End> Window_End::GetWindow()
{
    return WindowManager::FindWindow<Window_End>();
}

void Window_End::HideWindow()
{
    if (const Ref<Window_End> window = GetWindow())
        window->Close();
}

void Window_End::Open()
{
    WindowBase::Open();
    // The fade from an earlier AnimCGEnd may still be running and would pull the alpha down again.
    tween::Kill(m_Black);
    m_Black->SetAlpha(1);
    // Comes before the next two calls: the animator's node must be active to play, and SetSpeed
    // does nothing while m_IsPlay is false.
    SetPlaying(true);
    m_Animator->PlayAnim({});
    // If an earlier film ended under a held finger, the release was ignored and the speed stayed
    // at 3.
    SetSpeed(1);
    SoundManager::PlayEffect2(m_BgmSound);

    GameDataMgr::_SettingUserData->RandomMaxAddAddCount();
    UpdateText();
    m_Appraise->SetActive(!Tools::IsHardCore() && !AppConst::LikeUrl().empty());
    // IsPay decides between this button and the mail, so the two never show together. This one
    // also needs HasQQ.
    m_AddChat->SetActive(!GameMgr::IsPay() && JumpManager::HasQQ());
    m_Mail->SetActive(GameMgr::IsPay());

    const bool sealed = WasSealed();
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        // Lines without a sealed counterpart keep their text. With five lines and three sealed
        // texts, the first three change.
        if (sealed && i < m_SealedLines.size())
            m_Lines[i]->SetText(LanguageMgr::GetText(m_SealedLines[i]));
    }
    if (m_WriteAgain)
        m_WriteAgain->SetActive(sealed);
}

void Window_End::Btn_WriteAgain()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    if (!WasSealed())
        return;
    // Deleted before the panel opens, so that the altar does not find the finale already done.
    // WasSealed is false from here on, which makes a second press return early.
    GameDataMgr::DeleteData(kFinaleDone);
    Close();
    PanelMgr::OpenPanel(kFinale);
}

void Window_End::OnDestroy()
{
    // Covers a window that goes away before the film has ended and AnimCGEnd has stopped the
    // music.
    SoundManager::StopEffect2();
}

void Window_End::SetPlaying(bool playing)
{
    m_IsPlay = playing;
    m_Mask->SetActive(playing);
    m_Animator->SetActive(playing);
    m_AnimBtn->SetActive(playing);
    m_BtnGroup->SetActive(!playing);
}

void Window_End::SetSpeed(float speed) const
{
    // A finger may be lifted after the film has ended, when the animator is no longer active.
    if (m_IsPlay)
        m_Animator->m_animator->SetSpeed(speed);
}

void Window_End::ClickDown()
{
    SetSpeed(kHeldSpeed);
}

void Window_End::ClickUp()
{
    SetSpeed(1);
}

void Window_End::AnimCGEnd()
{
    SetPlaying(false);
    tween::Fade(m_Black, 0, kBlackFade);
    SoundManager::StopEffect2();
}

void Window_End::UpdateText() const
{
    const SettingUserData& settings = *GameDataMgr::_SettingUserData;
    // A goal of at least 1 keeps the division below from dividing by zero.
    const int goal = std::max(settings.MaxAdCount(), 1);
    // Capped at the goal and rounded down: 7 of 20 gives 35, 1 of 3 gives 33, and 25 of 20 gives
    // 100. The count put into the text is not capped.
    const int percent = std::min(settings.AdCount(), goal) * 100 / goal;
    const std::string line =
        ReplaceAll(LanguageMgr::GetText("Common_1093"), "[num]", std::to_string(settings.AdCount()));
    m_AdText->SetText(ReplaceAll(line, "[num2]", std::to_string(percent)));
}

void Window_End::Btn_Support()
{
    const auto thank = [this] {
        // The ad layer counts every ad that it shows; with ads off it is never asked.
        if (!GameDataMgr::_SettingUserData->IsViewAds())
            GameDataMgr::_SettingUserData->AddAdCount();
        // Comes after the count has gone up, so the text shows the new number.
        UpdateText();
    };
    GameMgr::ShowRewardAd(AdsMgr::kSupportAd, {this, thank});
}

void Window_End::Btn_Appraise()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    ZSDK::ShowWeb(AppConst::LikeUrl());
}

void Window_End::Btn_QQ()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    JumpManager::QQ();
}

void Window_End::Btn_BackStart()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    SoundManager::BgmFadeOut(kMusicFade);
    GameMgr::BackToStart();
}

} // namespace lk
