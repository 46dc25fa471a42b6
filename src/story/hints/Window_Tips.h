#pragma once

#include "ui/windows/WindowBase.h"

class TipConfigItem;

namespace lk {

class Image;
class Text;

// The chapter's hints, a page each. It opens on the first that is unsolved; pages are bought in order.
class Window_Tips : public WindowBase {
public:
    static void Describe(Class<Window_Tips>& c);

    static void OpenWindow(Callback<Ref<Window_Tips>> opened = {});
    static Ref<Window_Tips> GetWindow();
    static bool m_IsOpen();

    // Again at the start of each chapter.
    void Init() override;
    void Open() override;
    void Close() override;

private:
    void Btn_PrePage();
    void Btn_NextPage();
    void Btn_BuyTip();
    void BtnShowStore();
    void SetComplete();

    int PageCount() const;
    int FirstUnsolved(int from) const;
    // None when the index lies past the last page.
    const TipConfigItem* Page() const;
    void TurnTo(int index);
    void ShowPrice(const TipConfigItem& page);
    void ShowPage(const TipConfigItem& page);
    void LoadDisplay(const std::string& name);
    void InitTipsPrefabsBase() const;
    void RemoveDisplay();

    Ref<Image> m_ClueImg;
    Ref<Text> m_ClueText;
    Ref<Node> m_Cover;
    Ref<Node> m_AllSolved;
    Ref<Node> m_GetHintBtn;
    Ref<Text> m_FreeBtnText;
    Ref<Text> m_UseGold;
    Ref<Node> m_GoldIcon;
    Ref<Node> m_AdBtnIcon;
    Ref<Image> m_PreBtn;
    Ref<Image> m_NextBtn;
    Ref<Node> m_CompleteBtn;
    Ref<Text> m_NameText;
    Ref<Node> m_GoldObject;
    Ref<Text> m_GoldText;

    std::vector<const TipConfigItem*> m_CurrentLoadChapterTips;
    // The first unsolved page when the window last opened; the player cannot go back further.
    int m_Index = 0;
    int m_PageIndex = 0;
    Ref<Node> m_TipsPrefabsBase;
    // Tells a display that arrives late that its page has been left.
    int m_DisplayRequest = 0;
};

} // namespace lk
