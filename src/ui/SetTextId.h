#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// Shows a text id in the player's language. UIRoot::RefreshLanguage makes it look the text up again.
class SetTextId : public Component {
public:
    static void Describe(Class<SetTextId>& c);

    virtual void RestText();

    Ref<Text> m_text;
    std::string textId;

private:
    void OnEnable() override { RestText(); }
};

} // namespace lk
