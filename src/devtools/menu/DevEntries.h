#pragma once

#include "devtools/menu/IDevGUIRenderer.h"

#include <memory>

// The kinds of entry that a panel holds.
namespace lk::Zentor::Develope {

class DevPannel;

// An entry that leads to another panel, one way or the other.
class IDevGUILinkerCommand {
public:
    virtual ~IDevGUILinkerCommand() = default;

    virtual DevPannel* PrevPannel() const { return nullptr; }
    virtual DevPannel* NextPannel() const { return nullptr; }
    virtual void Next() {}
    virtual void Back() {}
};

class BaseDevButton : public IDevGUIRenderer {
public:
    using IDevGUIRenderer::IDevGUIRenderer;

    void OnGUI(DevGui& gui, Rect place) override;
    virtual void OnClick() = 0;
};

// Runs an action. With a text source, its caption follows the last segment of that text.
class DevButtonDelegate : public BaseDevButton {
public:
    DevButtonDelegate(std::string name, std::function<void()> action, TextSource nameSource = {});

    void OnGUI(DevGui& gui, Rect place) override;
    void OnClick() override;

private:
    std::function<void()> onClick;
    TextSource getName;
};

// A folder, which owns the panel that it opens.
class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonNext(std::string name, std::shared_ptr<DevPannel> next);

    DevPannel* NextPannel() const override { return m_Next.get(); }
    void Next() override;
    void OnClick() override { Next(); }

private:
    std::shared_ptr<DevPannel> m_Next;
};

// With no panel to go back to, it closes the menu.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonBack(std::string name, DevPannel* previous);

    DevPannel* PrevPannel() const override { return m_Previous; }
    void Back() override;
    void OnClick() override { Back(); }

private:
    DevPannel* m_Previous;
};

class DevLabel : public IDevGUIRenderer {
public:
    DevLabel(std::string name, TextSource textSource);

    void OnGUI(DevGui& gui, Rect place) override;

private:
    TextSource getName;
};

// One line of text, which reports every change.
class DevInput : public IDevGUIRenderer {
public:
    DevInput(std::string name, std::function<void(const std::string&)> changed);

    void OnGUI(DevGui& gui, Rect place) override;

private:
    std::function<void(const std::string&)> onInputComplete;
    std::string m_Input;
};

} // namespace lk::Zentor::Develope
