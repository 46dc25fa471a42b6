#pragma once

#include "engine/scene/Component.h"

namespace lk {

class BagItem;
class Image;

// An item's picture at its own size. A tap beside it closes it.
class BagBigInfo : public Component {
public:
    static void Describe(Class<BagBigInfo>& c);

    void OpenBig(Ref<BagItem> slot, Action closed);
    // Closes it without calling back.
    void CloseBigInfo();

private:
    void CloseBig();

    Ref<Image> bigIcon;
    Ref<Image> maskBg;
    Action onCloseCall;
};

} // namespace lk
