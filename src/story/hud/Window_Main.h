#pragma once

#include "engine/tween/Tween.h"
#include "ui/windows/WindowBase.h"

namespace lk {

class Bag;
class Text;

// The HUD: the bag, the buttons along the top, and those that an open lock puts up.
class Window_Main : public WindowBase {
public:
    static void Describe(Class<Window_Main>& c);

    // None until the HUD has opened.
    static inline Ref<Window_Main> m_Instance;

    static Ref<Window_Main> GetWindow();
    static void OpenWindow(Callback<Ref<Window_Main>> opened = {});
    static void HideWindow();
    static void ShowWindow();

    void Open() override;

    Ref<Bag> GetBag() const { return _Bag; }
    void InitBagInfo();

    // `skip` runs once the player has paid.
    void ShowSkipBtn(int gold, Action skip);
    void HideSkipBtn();
    void ShowResetBtn(Action reset);
    void HideReset();
    void ShowGamesArePlayed(std::string textId);
    void HideGamesArePlayed();
    void HideSkipGameReset();

    // Starts anew, or suspends, the wait after which the hint button wiggles.
    void PlayTipsAnimation();
    void StopTipsAnimation();

    void StarPhoneShake();
    void PausePhoneShake();

    void ShowCloseMindVision(bool show);
    // In the later chapters the lens has taken the place of the phone.
    static bool HasLens();
    static void EndLensMode();

private:
    void Init() override;
    void Update() override;

    void Btn_Skip();
    void Btn_Reset();
    void Btn_GamesArePlayed();
    void Btn_OpenHit();
    void Btn_OpenSetting();
    void BtnShowStore();
    void Btn_OpenWindowPhoe();
    void Btn_OpenMindVision();

    void RestartTipsCountdown();
    void TogglePhone();

    Ref<Bag> _Bag;
    Ref<Node> m_SkipImage;
    Ref<Text> m_SkipGoldText;
    Ref<Node> m_SkipGoldIcon;
    Ref<Node> m_SkipAdIcon;
    Ref<Node> m_ResetImage;
    Ref<Node> m_GamePlayImage;
    Ref<Node> m_GoldObject;
    Ref<Text> m_GoldText;
    Ref<Node> m_PhoneImage;
    Ref<Node> m_PhoneIcon;
    Ref<Node> m_LensIcon;
    Ref<Node> m_CloseMindVision;
    Ref<Node> m_magnifierImage;

    int m_UseGlod = 0;
    Action m_SkipCallBack;
    Action m_ResetCallBack;
    std::string m_gamePlayInfo;

    Sequence m_PhoneSequence;
    Sequence m_tipsSequence;
    // The countdown stands still: the wiggle is playing or the hint window is open.
    bool m_isShowTipAnimation = false;
    Clock::Elapsed m_tipsAttackTimer{0};
};

} // namespace lk
