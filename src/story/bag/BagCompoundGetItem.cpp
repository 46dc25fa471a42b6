/*
 * Pops a merge result in, keeps its light turning while the node is active, and hands control back
 * once the player takes it.
 */
#include "story/bag/BagCompoundGetItem.h"

#include "data/assets/ABMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/SoundManager.h"

namespace lk {

namespace {

constexpr Seconds kPopInTime = 300ms;
constexpr Seconds kTurnTime = 5s;

} // namespace

void BagCompoundGetItem::Describe(Class<BagCompoundGetItem>& c)
{
    c.Field("_LightImg", &BagCompoundGetItem::_LightImg);
    c.Field("_Icon", &BagCompoundGetItem::_Icon);
    c.Field("_BgObj", &BagCompoundGetItem::_BgObj);
    c.Method("Btn_GetItem", &BagCompoundGetItem::Btn_GetItem);
}

void BagCompoundGetItem::ShowGetItem(const std::string& itemId, Action taken)
{
    SoundManager::PlayEffect("combine_spare1");
    _Icon->SetSprite(ABMgr::LoadAsset<Sprite>(MissionMgr::GetGoodsAbName(), itemId));
    _getCall = std::move(taken);
    SetActive(true);
    _BgObj->SetLocalScale(Vec3(0));
    tween::Scale(_BgObj, 1.f, kPopInTime);
}

// The spin is tied to the active state: 360 degrees in 5 s, linear so that the loops join without
// a change of speed, until OnDisable kills it.
void BagCompoundGetItem::OnEnable()
{
    tween::RotateLocal(_LightImg, {0, 0, 360}, kTurnTime, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
}

void BagCompoundGetItem::OnDisable()
{
    tween::Kill(_LightImg);
}

void BagCompoundGetItem::Btn_GetItem()
{
    SetActive(false);
    // The member is emptied before the action runs, so an action that shows another result keeps
    // the one it stores.
    std::exchange(_getCall, nullptr)();
}

} // namespace lk
