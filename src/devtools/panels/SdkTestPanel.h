#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// Starts Z_SDK::Test, and lets the buttons of a scene reach its operations.
class SdkTestPanel : public Component {
public:
    static void Describe(Class<SdkTestPanel>& c);

private:
    void Start() override;

    Ref<Text> m_Text;
};

} // namespace lk
