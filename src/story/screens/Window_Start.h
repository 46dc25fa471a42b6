#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Image;
class Text;

// The title: goes on with the saved chapter, replays one in a record of its own, and deletes saves.
class Window_Start : public WindowBase {
public:
    static void Describe(Class<Window_Start>& c);

    static void OpenWindow(Callback<Ref<Window_Start>> opened = {});
    static void CloseWindow();

    void Open() override;
    void Close() override;

    // On the chapter's main record.
    void OnStartChapter(int chapter);

private:
    void Start() override;

    void Btn_Start();
    void Btn_StartChapter(int chapter);
    void Btn_Continue() {}
    void Btn_Setting();
    void Btn_Age();
    void Btn_MoreWonderful();

    void Btn_DeleteWindow();
    void Btn_CloseDeleteWindow();
    void Btn_ClearAll();
    void Btn_ClearChapter();
    void Btn_HuaWeiWindow();
    void Btn_HuaWeiWindowClose();
    void Btn_ClearAllHuawei();

    void ShowChannelEntries() const;
    void OnStartMission(int chapter);
    void OnClearAllAdEnded(bool watched);

    std::string m_BgmName;
    Ref<Image> _StartText;
    Ref<Node> m_DeleteWindow;
    Ref<Text> m_DleteText;
    Ref<Node> m_SpecialBtn;
    Ref<Node> m_DeleteBtn;
    Ref<Node> m_DeleteCurrentBtn;
    Ref<Node> m_HuaWeiDeleteBtn;
    Ref<Node> m_HuaWeiWindow;
    Ref<Node> m_MoreWonderful;
    Ref<Node> m_16Year;
};

} // namespace lk
