#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

// Stands in for a chapter that has not been released.
class Window_Preview : public WindowBase {
public:
    static void Describe(Class<Window_Preview>& c);

    static void OpenWindow(Callback<Ref<Window_Preview>> opened = {});
    static Ref<Window_Preview> GetWindow();
    static void HideWindow();

private:
    void Init() override;

    void Btn_Home();
    void Btn_BackStart();
    void Btn_QQ();

    // Leads to the players' group.
    Ref<Node> m_AddChat;
};

} // namespace lk
