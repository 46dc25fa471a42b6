/*
 * Opens a window that leads to the store, but only while the flag dayIntAdShowBuyCoin in the
 * settings record is on. The player's toggle writes that flag, and the next OpenWindow reads it.
 */
#include "story/screens/Window_IntAdToStore.h"

#include "core/Log.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/controls/Toggle.h"
#include "shell/SoundManager.h"
#include "story/screens/Window_Store.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void Window_IntAdToStore::Describe(Class<Window_IntAdToStore>& c)
{
    c.Field("toggle", &Window_IntAdToStore::toggle);
    c.Method("Btn_GoStore", &Window_IntAdToStore::Btn_GoStore);
    c.Method("Btn_DayNotTip", &Window_IntAdToStore::Btn_DayNotTip);
}

void Window_IntAdToStore::OpenWindow(Callback<Ref<Window_IntAdToStore>> opened)
{
    // With the flag off nothing opens, and the callback does not run.
    if (GameDataMgr::_SettingUserData->dayIntAdShowBuyCoin())
        WindowManager::OpenWindow<Window_IntAdToStore>(std::move(opened));
}

void Window_IntAdToStore::Btn_GoStore()
{
    Btn_CloseWindow();
    Window_Store::OpenWindow();
}

void Window_IntAdToStore::Btn_DayNotTip()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    // The flag is the reverse of the toggle: toggle on stores false, and the offer stays away.
    GameDataMgr::_SettingUserData->SetDayIntAdShowBuyCoin(!toggle->IsOn());
    Log::i(toggle->IsOn() ? "True" : "False");
}

} // namespace lk
