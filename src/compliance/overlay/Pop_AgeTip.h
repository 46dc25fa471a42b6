#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// Explains the age rating on the title screen.
class Pop_AgeTip : public Component {
public:
    static void Describe(Class<Pop_AgeTip>& c);

    // An empty text leaves the tip its own.
    static void Open(const std::string& text);

    static inline Ref<Pop_AgeTip> instance;

private:
    void Btn_Know();

    Ref<Text> m_Text;
    std::string m_TextId;
};

} // namespace lk
