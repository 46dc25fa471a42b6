#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class Image;

// The bathhouse across the street. Once the girl at the pool has asked her questions, Su Li sees again the rooms she
// has passed, one after the other, and their walls open their eyes; the mist comes in behind her.
class M2Bathhouse : public MPanelBase {
public:
    static void Describe(Class<M2Bathhouse>& c);

    void Opened() override;
    // The base's opened step once more, for a scene event.
    void open1() { MPanelBase::Opened(); }

private:
    Routine Vision();

    Ref<Node> m_M2Passage4A;
    Ref<Node> m_M2Passage4B;
    Ref<Node> m_M2LollipopShopInside;
    Ref<Node> m_MiddleM2LollipopShopInside;
    Ref<Node> m_BigM2LollipopShopInside;
    std::vector<Ref<Image>> m_EyeImage;
};

} // namespace lk
