/*
 * Gives each kind of menu entry its drawing and its reaction. A button draws itself through DevGui
 * and calls OnClick in the same frame, and the folder and back buttons turn that into a change of
 * the current panel. Entries with a text source ask it again at each draw.
 */
#include "devtools/menu/DevEntries.h"

#include "devtools/menu/DevGUIRenderer.h"
#include "devtools/menu/DevViewMaker.h"

namespace lk::Zentor::Develope {

void BaseDevButton::OnGUI(DevGui& gui, Rect place)
{
    if (gui.Button(place, NameID))
        OnClick();
}

DevButtonDelegate::DevButtonDelegate(std::string name, std::function<void()> action, TextSource nameSource)
    : BaseDevButton(std::move(name))
    , onClick(std::move(action))
    , getName(std::move(nameSource))
{
}

void DevButtonDelegate::OnGUI(DevGui& gui, Rect place)
{
    BaseDevButton::OnGUI(gui, place);
    // Read after the button is drawn, so a click that changes the text shows in the next frame.
    // FindChild compares NameID, so a search by name must use the new caption.
    if (getName)
        NameID = DevViewMaker::SplitPath(getName()).name;
}

void DevButtonDelegate::OnClick()
{
    if (onClick)
        onClick();
}

DevButtonNext::DevButtonNext(std::string name, std::shared_ptr<DevPannel> next)
    : BaseDevButton(std::move(name))
    , m_Next(std::move(next))
{
}

void DevButtonNext::Next()
{
    DevGUIRenderer::SetPannel(m_Next.get());
}

DevButtonBack::DevButtonBack(std::string name, DevPannel* previous)
    : BaseDevButton(std::move(name))
    , m_Previous(previous)
{
}

void DevButtonBack::Back()
{
    if (m_Previous)
        DevGUIRenderer::SetPannel(m_Previous);
    else
        DevGUIRenderer::ToggleVisible(false);
}

DevLabel::DevLabel(std::string name, TextSource textSource)
    : IDevGUIRenderer(std::move(name))
    , getName(std::move(textSource))
{
}

void DevLabel::OnGUI(DevGui& gui, Rect place)
{
    // Unlike the button, a label leaves NameID alone, so it can still be found by its first name.
    gui.Label(place, getName ? getName() : NameID);
}

DevInput::DevInput(std::string name, std::function<void(const std::string&)> changed)
    : IDevGUIRenderer(std::move(name))
    , onInputComplete(std::move(changed))
{
}

void DevInput::OnGUI(DevGui& gui, Rect place)
{
    // The field comes first in the condition so that it is drawn even without a callback. It runs
    // at each edit, not just at the end.
    if (gui.TextField(place, m_Input) && onInputComplete)
        onInputComplete(m_Input);
}

} // namespace lk::Zentor::Develope
