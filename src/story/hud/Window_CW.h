#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Text;

// The one confirmation and message dialog. Open it, then call a preset:
//
//     Window_CW::OpenWindow([](Ref<Window_CW> dialog) { dialog->ShowAdEnough(); });
//
// The actions run after the dialog has closed.
class Window_CW : public WindowBase {
public:
    static void Describe(Class<Window_CW>& c);

    static void OpenWindow(Callback<Ref<Window_CW>> opened);
    static void OpenAdNotReady();

    // These two take the gold before `paid` runs, and send a player who has too little to the store.
    void ShowBuyTipConfirm(int cost, Action paid, Action declined = {});
    void ShowSkipGameConfirm(int cost, Action paid);

    void ShowDeleteData(Action yes);
    void ShowDeleteCurrentData(int chapter, Action yes);
    void ShowSkipGuide(Action yes);
    void ShowBack(Action yes);
    void ShowReStart(Action yes);
    void ShowGoldNotEnough();
    void ShowADConfirm(int gold);

    void ShowRewardGold(int gold);
    void ShowAdNotReady();
    void ShowAdEnough();
    void ShowConFall();
    void ShowGamesArePlayed(const std::string& textId);
    void ShowGameRule(const std::string& textId);
    void ShowAppraiseConfirm(int) {}

private:
    void Btn_CWYes();
    void Btn_CWCancel();
    void CheckLength();

    void Tell(const std::string& content);
    void Ask(const std::string& content, Action yes, Action no = {});
    void SetContent(const std::string& content, bool isQuestion);

    Ref<Text> m_CWTitleText;
    Ref<Text> m_CWContent;
    Ref<Node> m_CWOkGo;
    Ref<Text> m_CWOKText;
    Ref<Node> m_CWYNGo;
    Ref<Text> m_CWYesText;
    Ref<Text> m_CWNoText;

    Action m_YesCallback;
    Action m_CancelCallback;
};

} // namespace lk
