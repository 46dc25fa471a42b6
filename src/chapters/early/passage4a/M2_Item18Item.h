#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;

// Three dots painted on a panel of Xiaoman's umbrella, which spell one digit of the jewel case from 0 to 5.
class M2_Item18Item : public Component {
public:
    static void Describe(Class<M2_Item18Item>& c);

    // Which of the three dots a digit shows. Any value outside 0 to 5 shows none.
    static std::array<bool, 3> DotsOf(int value);

    void SetKey(int value);
    void SetAllActive(bool active);

private:
    std::vector<Ref<Image>> m_DotImage;
};

} // namespace lk
