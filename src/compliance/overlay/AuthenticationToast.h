#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// A short message in the overlay. Its clip must end with AnimEnd.
class AuthenticationToast : public Component {
public:
    static void Describe(Class<AuthenticationToast>& c);

    static void Show(std::string text);

private:
    void Start() override;
    void AnimEnd();

    std::string m_msg;
    Ref<Node> m_FloatingTrans;
    Ref<Text> m_FloatingText;
};

} // namespace lk
