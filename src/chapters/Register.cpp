/*
 * Enters the chapters' component classes into the registry. It is a flat list without branches:
 * the first type of an Add call is the class, and the second, where there is one, the class it
 * builds on. Two groups are passed on to RegisterThirdFloor and RegisterSweetShop, which receive
 * the same registry. General bases such as LockBase and MPanelBase are not added here;
 * RegisterAllClasses calls the other layers' lists first, those of scene, puzzle and story among
 * them.
 */
#include "chapters/Register.h"

#include "chapters/early/RegisterSweetShop.h"
#include "chapters/early/bathhouse/M2BMagnetBoxLock.h"
#include "chapters/early/bathhouse/M2BMagnetNahlockItem.h"
#include "chapters/early/bathhouse/M2BPoolLock.h"
#include "chapters/early/bathhouse/M2Bathhouse.h"
#include "chapters/early/courtyard/M2_Item13.h"
#include "chapters/early/entrance/M1AAbacusBeadItem.h"
#include "chapters/early/entrance/M1AAbacusLock.h"
#include "chapters/early/entrance/M1PIBikeLock.h"
#include "chapters/early/entrance/M1_VorlaneExternal.h"
#include "chapters/early/farend/M2PBNotebookPop.h"
#include "chapters/early/flat401/M1401BTumblerToyLock.h"
#include "chapters/early/flat401/M1401LRDoorItem.h"
#include "chapters/early/flat401/M1401LRDoorKlotskiLock.h"
#include "chapters/early/flat401/M1HTrousersItem.h"
#include "chapters/early/flat401/M1HTrousersLabyrinth.h"
#include "chapters/early/flat402/M1WaterPipeLock.h"
#include "chapters/early/flat404/M1404BPassWordBoxLock.h"
#include "chapters/early/flat404/M1404DBHand.h"
#include "chapters/early/flat404/M1404DBJossPop.h"
#include "chapters/early/flat404/M1404DBSideDishLock.h"
#include "chapters/early/flat404/M1404LRInsoleLock.h"
#include "chapters/early/flat404/M1404LRRecorderPop.h"
#include "chapters/early/flat404/M1404LRTV.h"
#include "chapters/early/flat404/M1_404Bedroom.h"
#include "chapters/early/fourthfloor/M2Passage4A.h"
#include "chapters/early/fourthfloor/QuadrangleGame.h"
#include "chapters/early/interlude/TortureChamborPanel.h"
#include "chapters/early/passage/M1P41DoorLock.h"
#include "chapters/early/passage/M1Passage4_1.h"
#include "chapters/early/passage/M1Passage4_2.h"
#include "chapters/early/passage/M1_Item18.h"
#include "chapters/early/passage/M1_Item24.h"
#include "chapters/early/passage4a/Hint2_11Tips.h"
#include "chapters/early/passage4a/HumanHeadMoveLock.h"
#include "chapters/early/passage4a/M2P4ADoorLock.h"
#include "chapters/early/passage4a/M2P4AFreezerPop.h"
#include "chapters/early/passage4a/M2P4AZhusuanLock.h"
#include "chapters/early/passage4a/M2_Item18.h"
#include "chapters/early/passage4a/M2_Item18Item.h"
#include "chapters/early/passage4a/M2_Item2.h"
#include "chapters/early/prologue/M0RComputer.h"
#include "chapters/early/prologue/M0Room.h"
#include "chapters/early/sweetshop/M2LSOthelloLock.h"
#include "chapters/early/sweetshop/M2LollipopShopInside.h"
#include "chapters/late/RegisterThirdFloor.h"
#include "chapters/late/altar/APChatPart.h"
#include "chapters/late/altar/APChatPuzzleLock.h"
#include "chapters/late/altar/M4ALanternLock.h"
#include "chapters/late/altar/M4APrayLock.h"
#include "chapters/late/altar/M4Altar.h"
#include "chapters/late/altar/M4Altar2.h"
#include "chapters/late/altar/M4TVOver.h"
#include "chapters/late/bedrooms/M1404BSlideItem.h"
#include "chapters/late/bedrooms/M1404BSlideLock.h"
#include "chapters/late/bedrooms/M4404BBoxLock.h"
#include "chapters/late/bedrooms/M44BAlphabetLock.h"
#include "chapters/late/bedrooms/M44BAlphabetPop.h"
#include "chapters/late/bedrooms/M4_Item48.h"
#include "chapters/late/flat/M4404BedroomMan.h"
#include "chapters/late/flat/M4404BedroomWomen.h"
#include "chapters/late/flat/M4MuYiZhou.h"
#include "chapters/late/flat/M4SuLi.h"
#include "chapters/late/flat/M4_ViewingRoom.h"
#include "chapters/late/flat303/M3303BJossLock.h"
#include "chapters/late/flat303/M3303PRBoxLock.h"
#include "chapters/late/flat303/M3303PRMedicalLock.h"
#include "chapters/late/hall/M2ProjectorLock.h"
#include "chapters/late/hall/M4VRTeaTableLock.h"
#include "chapters/late/hisflat/M4MYZPosterLock.h"
#include "chapters/late/hisflat/M4_Item6.h"
#include "chapters/late/ladies/M3LRComicsLock.h"
#include "chapters/late/ladies/M3LRLadiesItem.h"
#include "chapters/late/ladies/M3LRLadiesLock.h"
#include "chapters/late/mortuary/M4MCabinet2Lock.h"
#include "chapters/late/mortuary/M4MLanternLock.h"
#include "chapters/late/offerings/M2PigHeadLock.h"
#include "chapters/late/office/M4R1DeskWordLock.h"
#include "chapters/late/office/M4R1SLHeadLock.h"
#include "chapters/late/office/M4Room1.h"
#include "chapters/late/passage/M3P3_1HanrotaLock.h"
#include "chapters/late/passage/M3P3_1SausageLock.h"
#include "chapters/late/preparationroom/M3PRBoxRotateLock.h"
#include "chapters/late/rooftop/M4RAquariumLock.h"
#include "chapters/late/rooftop/M4RDoorLock.h"
#include "chapters/late/rooftop/M4RWashLock.h"
#include "chapters/late/rooftop/M4RWoodDoorLock.h"
#include "chapters/late/rooftop/M4Rooftop.h"
#include "chapters/late/rooftop/M4RopeLock.h"
#include "chapters/late/room1/M4R1BookLock.h"
#include "chapters/late/staircase/M4SMooncakeLock.h"
#include "chapters/late/staircase/M4SOpenGiftBoxLock.h"
#include "chapters/late/stairs/M4Staircase.h"
#include "chapters/late/stairs/M4StaircaseLock.h"
#include "chapters/late/storageroom/M3SRLightLock.h"
#include "chapters/late/viewingroom/M3VRWallCabinetLock.h"
#include "chapters/late/viewingroom/M3VRWallCabinetLock2.h"
#include "chapters/late/washroom/M3_BLockholeLock.h"
#include "puzzle/locks/sliding/LockKlotskiBase.h"

namespace lk {

// There is no guard against a second run here. The flag in RegisterAllClasses provides it, so call
// that function and not this one.
void RegisterChapters(ClassRegistry& classes)
{
    // The second type must follow the class's own declaration: when a class changes its base in
    // its header, its line here changes with it.
    classes.Add<M0Room, MPanelBase>();
    classes.Add<M0RComputer, BagPopBase>();

    classes.Add<M1_VorlaneExternal, MPanelBase>();
    classes.Add<M1AAbacusLock, LockBase>();
    // The bead is entered without a second type, while its lock names LockBase. Other parts that
    // stand beside a lock, such as M2BPoolPlate and M4RopeItem, are entered the same way.
    classes.Add<M1AAbacusBeadItem>();
    classes.Add<M1PIBikeLock, LockBase>();

    classes.Add<M1Passage4_1, MPanelBase>();
    classes.Add<M1Passage4_2, MPanelBase>();
    // Add receives the type and no separate text name, so the class name is all that identifies an
    // entry here. Keep odd spellings such as this one when editing.
    classes.Add<TortureChamborPanel, MPanelBase>();
    classes.Add<M2Passage4A, MPanelBase>();
    // The one class in this list that builds on GameBase, although it stands among panels.
    classes.Add<QuadrangleGame, GameBase>();
    // No header above bears this class's name; it arrives through one of the others. The same
    // holds for M1WaterPipeBlock, BallController and several more, so an include that seems unused
    // may still be needed.
    classes.Add<UnlockPanel, MPanelBase>();
    classes.Add<M1P41DoorLock, LockBase>();
    classes.Add<M1_Item18, BagPopBase>();
    classes.Add<M1_Item24, BagPopBase>();

    classes.Add<M1HTrousersLabyrinth, LockBase>();
    // Builds on DragBase, as APChatPart does further down; the other parts of locks in this list
    // name a different base or none.
    classes.Add<M1HTrousersItem, DragBase>();
    // Lock and piece each build on their own half of the sliding puzzle, LockKlotskiBase and
    // LockKlotskiDragItem. The include for LockKlotskiBase is the only one above that lies outside
    // the chapters folder.
    classes.Add<M1401LRDoorKlotskiLock, LockKlotskiBase>();
    classes.Add<M1401LRDoorItem, LockKlotskiDragItem>();
    classes.Add<M1401BTumblerToyLock, LockBase>();

    classes.Add<M1WaterPipeLock, LockBase>();
    classes.Add<M1WaterPipeBlock>();

    classes.Add<M1_404Bedroom, MPanelBase>();
    classes.Add<M1404LRRecorderPop, BagPopBase>();
    classes.Add<M1404DBJossPop, BagPopBase>();
    // Builds on LockRotateBase, unlike the two locks after it, which name LockBase directly.
    classes.Add<M1404LRTV, LockRotateBase>();
    classes.Add<M1404LRInsoleLock, LockBase>();
    classes.Add<M1404BPassWordBoxLock, LockBase>();

    // The call stands between entries of early chapters, so the list is not sorted by chapter.
    // Look a class up by its name, and enter it in one of the three lists only.
    RegisterThirdFloor(classes);

    classes.Add<HumanHeadMoveLock, SliderLock>();
    classes.Add<Hint2_11Tips, TipsPrefabsBase>();
    classes.Add<M2_Item18, BagPopBase>();
    classes.Add<M2_Item18Item>();
    classes.Add<Hint2_20Tips, TipsPrefabsBase>();
    classes.Add<M2_Item2, BagPopBase>();
    // Builds on the lock of an earlier chapter, so a change to M1AAbacusLock reaches this one too.
    // Its base is entered further up, and an edit should keep that order.
    classes.Add<M2P4AZhusuanLock, M1AAbacusLock>();
    classes.Add<M2P4AFreezerPop, BagPopBase>();
    classes.Add<M2P4ADoorLock, LockBase>();
    classes.Add<M1404DBHand>();
    classes.Add<M1404DBSideDishLock, LockBase>();
    classes.Add<M2LollipopShopInside, MPanelBase>();
    classes.Add<M2BMagnetNahlockItem>();
    // Its base is the class on the line before, so the two lines belong in this order.
    classes.Add<M2BNahlockMoveItem, M2BMagnetNahlockItem>();
    classes.Add<M2BMagnetBoxLock, LockBase>();
    classes.Add<M2BChooseItem>();
    classes.Add<M2BPoolPlate>();
    classes.Add<M2BPoolLock, LockBase>();
    classes.Add<M2Bathhouse, MPanelBase>();
    classes.Add<M2PBNotebookPop, BagPopBase>();
    // Stands to M1AAbacusBeadItem as M2P4AZhusuanLock does to M1AAbacusLock: both the lock and its
    // part extend the earlier chapter's classes.
    classes.Add<M2P4AZhusuanItem, M1AAbacusBeadItem>();
    // A name with Item in it does not settle the base: this class and M4_Item6 are locks, while
    // M2_Item18 and M4_Item48 build on BagPopBase.
    classes.Add<M2_Item13, LockBase>();
    classes.Add<M2LSOthelloLock, LockBase>();
    // Not all of the sweet shop is in there: M2LollipopShopInside and M2LSOthelloLock come from
    // the same folder and are entered above.
    RegisterSweetShop(classes);
    classes.Add<M4MCabinet2Lock, LockBase>();
    // The prefix does not tell the folder. This class, M2ProjectorLock and M1404BSlideLock start
    // with M1 or M2, yet their headers lie under chapters/late.
    classes.Add<M2PigHeadLock, LockBase>();
    classes.Add<M1404BSlideLock, LockBase>();
    classes.Add<M1404BSlideItem>();
    classes.Add<M4RDoorLock, LockBase>();
    classes.Add<M4SOpenGiftBoxLock, LockBase>();
    classes.Add<M4SMooncakeLock, LockBase>();
    classes.Add<M4R1BookLock, LockBase>();
    classes.Add<M4RWashLock, LockBase>();
    classes.Add<M4RopeLock, LockBase>();
    classes.Add<M4RopeItem>();
    classes.Add<M4RopeDrawLine>();
    classes.Add<M4ALanternLock, LockBase>();
    classes.Add<M44BAlphabetLock, LockBase>();
    classes.Add<M44BAlphabetPop, BagPopBase>();
    classes.Add<M4404BBoxLock, LockBase>();
    classes.Add<M4_Item48, BagPopBase>();
    classes.Add<M4APrayLock, LockBase>();
    classes.Add<APChatPuzzleLock, LockBase>();
    classes.Add<APChatPart, DragBase>();
    classes.Add<M4RWoodDoorLock, LockBase>();
    classes.Add<M4RAquariumLock, LockBase>();
    // From here to M3VRWallCabinetLock2 come M3 classes that are entered in this list and not left
    // to RegisterThirdFloor, so a search for one has to cover both.
    classes.Add<M3_BLockholeLock, LockBase>();
    classes.Add<M3LRComicsLock, LockBase>();
    classes.Add<M3LRLadiesLock, LockBase>();
    classes.Add<M3LRLadiesItem>();
    classes.Add<M3P3_1SausageLock, LockBase>();
    classes.Add<M3P3_1HanrotaLock, LockBase>();
    classes.Add<M3PRBoxRotateLock, LockBase>();
    classes.Add<M3303PRBoxLock, LockBase>();
    classes.Add<M3303BJossLock, LockBase>();
    classes.Add<M3303PRMedicalLock, LockBase>();
    classes.Add<M3SRLightLock, LockBase>();
    classes.Add<M3VRWallCabinetLock, LockBase>();
    // Builds on LockBase and not on M3VRWallCabinetLock, so a change to that class does not reach
    // this one. M4Altar2 stands beside M4Altar in the same way.
    classes.Add<M3VRWallCabinetLock2, LockBase>();
    classes.Add<M4Altar, MPanelBase>();
    classes.Add<M4Altar2, MPanelBase>();
    classes.Add<M4TVOver>();
    classes.Add<M4Rooftop, MPanelBase>();
    classes.Add<M4Staircase, MPanelBase>();
    classes.Add<M4StaircaseLock, LockBase>();
    classes.Add<M4R1DeskWordLock, LockBase>();
    classes.Add<M4R1DeskWordInfo>();
    classes.Add<M4R1SLHeadLock, LockBase>();
    classes.Add<M4VRTeaTableLock, LockBase>();
    classes.Add<M2ProjectorLock, LockBase>();
    classes.Add<M4_Item6, LockBase>();
    classes.Add<M4MYZPosterLock, LockBase>();
    classes.Add<BallController>();
    classes.Add<M4MLanternLock, LockBase>();
    classes.Add<M4MLanternItem>();
    classes.Add<M4SuLi, MPanelBase>();
    classes.Add<M4Room1, MPanelBase>();
    classes.Add<M4MuYiZhou, MPanelBase>();
    classes.Add<M4_ViewingRoom, MPanelBase>();
    classes.Add<M4404BedroomMan, MPanelBase>();
    classes.Add<M4404BedroomWomen, MPanelBase>();
}

} // namespace lk
