#pragma once

#include "engine/base/Callback.h"

#include <string_view>

namespace lk {

class WindowBase;

// Each member is spelled as the class of its window.
enum class WindowName {
    Window_Start,
    Window_Main,
    Window_Chat,
    Window_CW,
    Window_Debug,
    Window_Anim,
    Window_GameCW,
    Window_Setting,
    Window_GetBagItem,
    Window_BookCheck,
    Window_Map,
    Window_Phone,
    Window_GameAdvertising,
    Window_Declaration,
    Window_End,
    Window_Preview,
    Window_Store,
    Window_IntAdToStore,
    Window_Tips,
};

// Opens windows by their class and keeps one copy of each. A window's template lies in the bundle "prefabs"
// or in a bundle of its own name; in the second case it opens some frames later.
namespace WindowManager {

void OpenWindow(std::string_view key, Callback<Ref<WindowBase>> callBack = {});
Ref<WindowBase> FindWindow(std::string_view key);
Ref<WindowBase> GetWindow(std::string_view key);

// A window that is open already is only passed to the callback.
template <class T>
void OpenWindow(Callback<Ref<T>> callBack = {})
{
    OpenWindow(TypeName<T>(), Unowned([callBack](Ref<WindowBase> window) { callBack(window.As<T>()); }));
}

// The window, open or closed; none when it has not been made.
template <class T>
Ref<T> FindWindow()
{
    return FindWindow(TypeName<T>()).template As<T>();
}

// The same, with a warning when there is none.
template <class T>
Ref<T> GetWindow()
{
    return GetWindow(TypeName<T>()).template As<T>();
}

// With `isDelete` the window is destroyed, and made anew when it is next opened.
void CloseWindow(WindowName name, bool isDelete = false);
void CloseMainWindow();

// For a window that was not made here. The first one under a name stays.
void RegisterWindow(WindowName name, Ref<WindowBase> window);

} // namespace WindowManager

} // namespace lk
