#pragma once

#include "devtools/menu/DevGui.h"

namespace lk::Zentor::Develope {

// A text that is asked for anew each time it is drawn.
using TextSource = std::function<std::string()>;

// An entry of the menu.
class IDevGUIRenderer {
public:
    explicit IDevGUIRenderer(std::string name)
        : NameID(std::move(name))
    {
    }
    virtual ~IDevGUIRenderer() = default;

    virtual void OnGUI(DevGui& gui, Rect place) = 0;

    std::string NameID;
};

} // namespace lk::Zentor::Develope
