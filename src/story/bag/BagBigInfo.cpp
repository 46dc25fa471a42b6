/*
 * Shows a slot's sprite at its native size together with a mask image, and hides both again. Only
 * CloseBig reports back to the opener.
 */
#include "story/bag/BagBigInfo.h"

#include "engine/ui/graphics/Image.h"
#include "story/bag/BagItem.h"

namespace lk {

void BagBigInfo::Describe(Class<BagBigInfo>& c)
{
    c.Field("bigIcon", &BagBigInfo::bigIcon);
    c.Field("maskBg", &BagBigInfo::maskBg);
    c.Method("CloseBig", &BagBigInfo::CloseBig);
}

void BagBigInfo::OpenBig(Ref<BagItem> slot, Action closed)
{
    onCloseCall = std::move(closed);
    bigIcon->SetSprite(slot->IconSprite());
    bigIcon->SetNativeSize();
    bigIcon->SetEnabled(true);
    maskBg->SetEnabled(true);
}

void BagBigInfo::CloseBigInfo()
{
    bigIcon->SetSprite(nullptr);
    bigIcon->SetEnabled(false);
    maskBg->SetEnabled(false);
}

void BagBigInfo::CloseBig()
{
    // Hides before calling back, so the action finds the picture already gone.
    CloseBigInfo();
    onCloseCall();
}

} // namespace lk
