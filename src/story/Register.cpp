/*
 * Enters the story's component classes in the registry it is given, group by group: dialogue, main
 * screen, hints, bag, phone, full screens and guide. Where a second type is named, it is the base
 * the class is entered with; the others are entered alone. The function keeps no state of its own
 * and changes nothing but the registry.
 */
#include "story/Register.h"

#include "story/bag/Bag.h"
#include "story/bag/BagBigInfo.h"
#include "story/bag/BagCompoundGetItem.h"
#include "story/bag/BagItem.h"
#include "story/bag/BagItemInfoPop.h"
#include "story/bag/BagMergePop.h"
#include "story/dialogue/ComponentChargeChat.h"
#include "story/dialogue/ComponentChargeTips.h"
#include "story/dialogue/Role.h"
#include "story/dialogue/Window_Chat.h"
#include "story/guide/Guide.h"
#include "story/guide/GuideMgr.h"
#include "story/guide/GuideStep.h"
#include "story/hints/TipItem.h"
#include "story/hints/TipsPrefabsBase.h"
#include "story/hints/Window_Tips.h"
#include "story/hints/displays/ImageArrayLockTips.h"
#include "story/hints/displays/ImageArrayNumberLockTips.h"
#include "story/hints/displays/ImageShowHideTips.h"
#include "story/hints/displays/M2TCBoxLockTips.h"
#include "story/hints/displays/TipsImageColor.h"
#include "story/hints/displays/TipsImageMove.h"
#include "story/hints/displays/TipsImagePassword.h"
#include "story/hints/displays/TipsImagePosition.h"
#include "story/hints/displays/TipsImageShow.h"
#include "story/hints/displays/TipsLanternColor.h"
#include "story/hints/displays/TipsTransRotate.h"
#include "story/hud/Window_CW.h"
#include "story/hud/Window_Main.h"
#include "story/phone/ChatBubble.h"
#include "story/phone/ChatListTitle.h"
#include "story/phone/PhoneChat.h"
#include "story/phone/PhoneChatList.h"
#include "story/phone/PhoneUnLock.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_Declaration.h"
#include "story/screens/Window_End.h"
#include "story/screens/Window_GameAdvertising.h"
#include "story/screens/Window_IntAdToStore.h"
#include "story/screens/Window_Preview.h"
#include "story/screens/Window_Setting.h"
#include "story/screens/Window_Start.h"
#include "story/screens/Window_Store.h"

namespace lk {

// A new story component needs its header among the includes and a line in its group below.
void RegisterStory(ClassRegistry& classes)
{
    // Only the window itself names WindowBase; the role and the two charge components are entered
    // without a base.
    classes.Add<Window_Chat, WindowBase>();
    classes.Add<Role>();
    classes.Add<ComponentChargeChat>();
    classes.Add<ComponentChargeTips>();

    classes.Add<Window_Main, WindowBase>();
    classes.Add<Window_CW, WindowBase>();

    classes.Add<Window_Tips, WindowBase>();
    classes.Add<TipItem>();
    // Entered without a base and ahead of the eleven displays that name it as theirs. A new
    // display belongs below this line, with the same second type.
    classes.Add<TipsPrefabsBase>();
    classes.Add<ImageArrayLockTips, TipsPrefabsBase>();
    classes.Add<ImageArrayNumberLockTips, TipsPrefabsBase>();
    classes.Add<ImageShowHideTips, TipsPrefabsBase>();
    classes.Add<M2TCBoxLockTips, TipsPrefabsBase>();
    classes.Add<TipsImageColor, TipsPrefabsBase>();
    classes.Add<TipsImageMove, TipsPrefabsBase>();
    classes.Add<TipsImagePassword, TipsPrefabsBase>();
    classes.Add<TipsImagePosition, TipsPrefabsBase>();
    classes.Add<TipsImageShow, TipsPrefabsBase>();
    classes.Add<TipsLanternColor, TipsPrefabsBase>();
    classes.Add<TipsTransRotate, TipsPrefabsBase>();

    // None of these names a base. Bag takes its BagItem components from a prefab that it
    // instantiates, and reaches its pops through fields bound in its Describe.
    classes.Add<Bag>();
    classes.Add<BagItem>();
    classes.Add<BagItemInfoPop>();
    classes.Add<BagBigInfo>();
    classes.Add<BagMergePop>();
    classes.Add<BagCompoundGetItem>();

    classes.Add<Window_Phone, WindowBase>();
    // The unlock screen is entered as a lock, with LockBase, while the window around it is the
    // only WindowBase of this group.
    classes.Add<PhoneUnLock, LockBase>();
    classes.Add<PhoneChat>();
    classes.Add<PhoneChatList>();
    classes.Add<ChatBubble>();
    classes.Add<ChatListTitle>();

    // Every entry of this group is a window and names WindowBase.
    classes.Add<Window_Declaration, WindowBase>();
    classes.Add<Window_Start, WindowBase>();
    classes.Add<Window_Setting, WindowBase>();
    classes.Add<Window_Preview, WindowBase>();
    classes.Add<Window_Store, WindowBase>();
    classes.Add<Window_GameAdvertising, WindowBase>();
    classes.Add<Window_IntAdToStore, WindowBase>();
    classes.Add<Window_End, WindowBase>();

    // The guide and its manager name GameBase; the single step does not.
    classes.Add<Guide, GameBase>();
    classes.Add<GuideMgr, GameBase>();
    classes.Add<GuideStep>();
}

} // namespace lk
