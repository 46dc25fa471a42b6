#pragma once

#include "scene/GameBase.h"

namespace lk {

// The window layers, from bottom to top.
enum class Depth { Down, Mid, Chat, Top };

// A screen of the overlay. WindowManager makes it from the template named as its class and keeps the one copy.
class WindowBase : public GameBase {
public:
    static void Describe(Class<WindowBase>& c);

    // Overrides call these too.
    virtual void Init();
    virtual void Open();
    virtual void Close();

    void Btn_CloseWindow();

    Depth m_Depth = Depth::Down;
    bool isInit = false;
    bool isOpen = false;
};

} // namespace lk
