#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Toggle;

// Offers the store after an interstitial, until the player switches the offer off.
class Window_IntAdToStore : public WindowBase {
public:
    static void Describe(Class<Window_IntAdToStore>& c);

    static void OpenWindow(Callback<Ref<Window_IntAdToStore>> opened = {});

private:
    void Btn_GoStore();
    void Btn_DayNotTip();

    Ref<Toggle> toggle;
};

} // namespace lk
