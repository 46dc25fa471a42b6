#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Text;

// Free gold: one piece for each rewarded ad, up to a daily number.
class Window_Store : public WindowBase {
public:
    static void Describe(Class<Window_Store>& c);

    static void OpenWindow(Callback<Ref<Window_Store>> opened = {});
    static Ref<Window_Store> GetWindow();

    void Open() override;
    void Close() override;
    // Points at the offer for a few seconds.
    void ShowFinger();

private:
    void Btn_FreeGold();
    void Btn_Appraise();
    void Btn_TGGold() {}

    void UpdateUI() const;

    Ref<Text> m_GoldNumText;
    Ref<Text> m_FreeGoldTitle;
    Ref<Text> m_FreeGoldContent;
    Ref<Node> mFinger;
};

} // namespace lk
