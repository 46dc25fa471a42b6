/*
 * Declares a settings window whose private handlers and controls are bound by name in Describe, so
 * a renamed member needs its entry there changed too.
 */
#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Slider;
class Text;
class Toggle;

// Volumes, vibration, language, the legal pages and the way back to the title.
class Window_Setting : public WindowBase {
public:
    static void Describe(Class<Window_Setting>& c);

    static void OpenWindow(Callback<Ref<Window_Setting>> opened = {});
    static Ref<Window_Setting> GetWindow();

    void Open() override;
    // The button that returns to the title.
    void ShowBack(bool show) const;

private:
    void ChangeSeVol();
    void ChangeBgmVol();
    void BtnSeBolIcon();
    void BtnBgmIcon();
    void ToggleDebug(bool on);
    void Btn_LanguageClick();
    void Btn_Privacy();
    void Btn_Terms();
    void Btn_MoreGame();
    void Btn_Like();
    void Btn_Home();
    void Btn_Close();

    void ShowChannelEntries() const;
    void ShowVolumes() const;
    void UpdateLine() const;
    void ShowShakeLabel() const;

    Ref<Slider> m_SeSlider;
    Ref<Slider> m_BgmSlider;
    // Active only while the matching volume is exactly 0.
    Ref<Node> m_LineSe;
    Ref<Node> m_LineBgm;
    Ref<Toggle> m_Shake;
    // Shows text 578 while m_Shake is on and 579 while it is off.
    Ref<Text> m_SwitchText;
    Ref<Text> versionText;
    Ref<Node> m_BackObject;
    // ShowChannelEntries shows either this or m_Mail, never both.
    Ref<Node> m_Language;
    Ref<Node> m_Privacy;
    Ref<Node> m_Terms;
    Ref<Node> m_MoreGame;
    Ref<Node> m_Mail;
};

} // namespace lk
