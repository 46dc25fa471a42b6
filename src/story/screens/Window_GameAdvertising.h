#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Button;
class Text;

// An ad that stands before a scene, once in each chapter record. Without an ad it opens after a wait.
//
//     Window_GameAdvertising::SetType(0);
//     Window_GameAdvertising::OpenWindow({this, [this](Ref<Window_GameAdvertising> gate) {
//         gate->m_TouchAction = {this, &Passage::GoOn};
//     }});
class Window_GameAdvertising : public WindowBase {
public:
    static void Describe(Class<Window_GameAdvertising>& c);

    // The number of the current gate, which the chapter record keeps.
    static int Type();
    static void SetType(int type);
    // Whether the current gate has been passed.
    static bool IsComplete();

    // Opens nothing, and does not call back, for a gate that has been passed.
    static void OpenWindow(Callback<Ref<Window_GameAdvertising>> opened = {});
    static Ref<Window_GameAdvertising> GetWindow();

    void Open() override;
    void Close() override;

    // Runs once, when the gate closes.
    Action m_TouchAction;

private:
    enum class Stage { Offering, WaitingForAd, Passing };

    void Start() override;

    void OnPanelSwitch();
    void closeSelf(bool adSeen);
    void Pass();

    Ref<Button> _button;
    Ref<Text> m_Title;
    // By gate number.
    std::vector<std::string> m_TitleStr;
    Stage m_Stage = Stage::Offering;
};

} // namespace lk
