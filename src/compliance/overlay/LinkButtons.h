#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Button;

// Two buttons of a popup that lead to web pages.
class LinkButtons : public Component {
public:
    static void Describe(Class<LinkButtons>& c);

protected:
    virtual void OnClickButton1() = 0;
    virtual void OnClickButton2() = 0;

    static void ShowWeb(std::string_view logLine, std::string_view url);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> m_Button1;
    Ref<Button> m_Button2;
};

} // namespace lk
