/*
 * Adds the puzzle classes to a ClassRegistry in one pass: rooms and panels, locks and their parts,
 * the lens, operations and animations. Where a class is added with a second type, that type is its
 * base. The calls run from base to derived, so a base that is added here is in the registry before
 * any class that names it. The function keeps no state of its own and works only on the registry
 * it is given.
 */
#include "puzzle/Register.h"

#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimMat.h"
#include "puzzle/anim/AnimationComponent.h"
#include "puzzle/anim/AnimatorBase.h"
#include "puzzle/anim/EngineAnimComponent.h"
#include "puzzle/anim/EngineAnimatorComponent.h"
#include "puzzle/anim/VideoPlayer.h"
#include "puzzle/anim/loops/FadeAuto.h"
#include "puzzle/anim/loops/LoopMove.h"
#include "puzzle/anim/loops/MoveAuto.h"
#include "puzzle/anim/loops/RotateAuto.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/lens/MindVisionItem.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/controllers/ComponentGamesPlayed.h"
#include "puzzle/locks/controllers/ComponentReset.h"
#include "puzzle/locks/controllers/ComponentSkip.h"
#include "puzzle/locks/controllers/LockController.h"
#include "puzzle/locks/dragging/HanoiTowerPart.h"
#include "puzzle/locks/dragging/JigsawPart.h"
#include "puzzle/locks/dragging/LockHanoiTowerBase.h"
#include "puzzle/locks/dragging/LockJigsawBase.h"
#include "puzzle/locks/dragging/LockRockerBase.h"
#include "puzzle/locks/dragging/RockerPart.h"
#include "puzzle/locks/sequences/LockSequeseSpriteBase.h"
#include "puzzle/locks/sliding/HeroChess.h"
#include "puzzle/locks/sliding/LockChessMoveBase.h"
#include "puzzle/locks/sliding/LockHuaRongDaoGame.h"
#include "puzzle/locks/sliding/LockKlotskiBase.h"
#include "puzzle/locks/sliding/LockKlotskiDragItem.h"
#include "puzzle/locks/sliding/LockMazeBase.h"
#include "puzzle/locks/slots/LockSetItemBase.h"
#include "puzzle/locks/stepping/LockMoveBackBase.h"
#include "puzzle/locks/stepping/LockMoveBase.h"
#include "puzzle/locks/stepping/LockRotateBase.h"
#include "puzzle/locks/stepping/LockRotateCircle.h"
#include "puzzle/locks/stepping/SliderLock.h"
#include "puzzle/locks/swapping/ChooseExchangeLock.h"
#include "puzzle/locks/swapping/ExchangeChooseSpriteBase.h"
#include "puzzle/locks/swapping/LockExchangeBrick.h"
#include "puzzle/locks/swapping/LockSwapBase.h"
#include "puzzle/locks/toggles/LockColorBase.h"
#include "puzzle/locks/toggles/LockImageShowBase.h"
#include "puzzle/locks/toggles/LockSpriteShowBase.h"
#include "puzzle/locks/toggles/ToggleLightLockBase.h"
#include "puzzle/locks/typing/LockEnglishImageBase.h"
#include "puzzle/locks/typing/LockEnglishWordBase.h"
#include "puzzle/locks/typing/LockEnglishWordsBase.h"
#include "puzzle/locks/typing/LockInputBase.h"
#include "puzzle/locks/typing/PasswordTextLock.h"
#include "puzzle/locks/wheels/LockDifferentSpriteBase.h"
#include "puzzle/locks/wheels/LockEnglishDifferentBase.h"
#include "puzzle/locks/wheels/LockSpriteBase.h"
#include "puzzle/locks/wheels/LockTextBase.h"
#include "puzzle/locks/wheels/LockTextItem.h"
#include "puzzle/locks/wheels/WheelLock.h"
#include "puzzle/operations/ItemMoveBase.h"
#include "puzzle/operations/LookDetails.h"
#include "puzzle/operations/OpenSaveComponent.h"
#include "puzzle/operations/OperationEraser.h"
#include "puzzle/operations/OperationEventPreice.h"
#include "puzzle/operations/OperationItem.h"
#include "puzzle/operations/OperationMoreSame.h"
#include "puzzle/operations/OperationMoveItem.h"
#include "puzzle/rooms/MPanelBase.h"
#include "puzzle/rooms/MSlidePanelBase.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionSceneBase.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelSwitch.h"

namespace lk {

// GameBase, PopBase, DragBase and OperationBase are named as bases below but are not added by this
// function. A new class keeps the order if its line stands below that of its base.
void RegisterPuzzle(ClassRegistry& classes)
{
    classes.Add<MissionBase>();
    classes.Add<MissionSceneBase>();
    // The panels form a chain, each the base of the next: PanelBase, MPanelBase, MSlidePanelBase.
    // PanelSwitch stands outside it, directly on GameBase.
    classes.Add<PanelBase, GameBase>();
    classes.Add<MPanelBase, PanelBase>();
    classes.Add<MSlidePanelBase, MPanelBase>();
    classes.Add<PanelSwitch, GameBase>();

    classes.Add<BagPopBase, PopBase>();
    // Nearly every lock below leads back to this class, so this line and the one for BagPopBase
    // stay ahead of them.
    classes.Add<LockBase, BagPopBase>();
    // The three components that follow take this as their base. It is not a lock itself and has no
    // tie to LockBase here.
    classes.Add<LockController>();
    classes.Add<ComponentSkip, LockController>();
    classes.Add<ComponentReset, LockController>();
    classes.Add<ComponentGamesPlayed, LockController>();

    // These are the wheels, a separate family from the locks that are added after them. LockWheel,
    // LockSpriteItem and LockDifferentSpriteItem have no header of their own name among the
    // includes; their declarations arrive through other headers, so an include that looks unneeded
    // may be the one that brings them.
    classes.Add<LockWheel>();
    classes.Add<LockSpriteItem, LockWheel>();
    classes.Add<LockDifferentSpriteItem, LockSpriteItem>();
    classes.Add<LockTextItem, LockWheel>();
    classes.Add<WheelLock, LockBase>();
    // This adds a step between WheelLock and the two picture locks below. LockSpriteBase, for
    // example, leads through PictureWheelLock, WheelLock, LockBase and BagPopBase to PopBase.
    // LockTextBase skips the step and sits on WheelLock.
    classes.Add<PictureWheelLock, WheelLock>();
    classes.Add<LockSpriteBase, PictureWheelLock>();
    classes.Add<LockDifferentSpriteBase, PictureWheelLock>();
    classes.Add<LockTextBase, WheelLock>();
    // Its header lies with the wheels, but its base is LockBase and not WheelLock.
    classes.Add<LockEnglishDifferentBase, LockBase>();

    classes.Add<LockInputBase, LockBase>();
    classes.Add<PasswordTextLock, LockBase>();
    // The base of the three LockEnglish classes below, while the two locks above go straight to
    // LockBase. It too is declared in a header of another name.
    classes.Add<KeyboardLock, LockBase>();
    classes.Add<LockEnglishImageBase, KeyboardLock>();
    classes.Add<LockEnglishWordBase, KeyboardLock>();
    classes.Add<LockEnglishWordsBase, KeyboardLock>();

    classes.Add<ToggleLightLockBase, LockBase>();
    classes.Add<LockImageShowBase, LockBase>();
    classes.Add<LockSpriteShowBase, LockBase>();
    classes.Add<LockColorBase, LockBase>();
    // Comes before LockSequeseSpriteBase, which builds on it and whose header is the only one
    // included from the sequences folder.
    classes.Add<LockSequenceBase, LockBase>();
    classes.Add<LockSequeseSpriteBase, LockSequenceBase>();
    classes.Add<LockSetItemBase, LockBase>();
    classes.Add<LockKlotskiBase, LockBase>();
    classes.Add<LockKlotskiDragItem>();
    classes.Add<LockHuaRongDaoGame, LockBase>();
    // A piece and not a lock, so its base is DragBase, as it is for HanoiTowerPart, JigsawPart and
    // RockerPart. LockKlotskiDragItem is added with no base named.
    classes.Add<HeroChess, DragBase>();
    classes.Add<LockChessMoveBase, LockBase>();
    classes.Add<LockMazeBase, LockBase>();

    classes.Add<LockHanoiTowerBase, LockBase>();
    classes.Add<HanoiTowerPart, DragBase>();
    classes.Add<LockJigsawBase, LockBase>();
    classes.Add<JigsawPart, DragBase>();
    classes.Add<LockRockerBase, LockBase>();
    classes.Add<RockerPart, DragBase>();

    classes.Add<LockRotateBase, LockBase>();
    classes.Add<LockRotateCircle, LockBase>();
    // Must stay above LockMoveBase and LockMoveBackBase to keep bases first, since both build on
    // it. The two rotating locks are independent of it.
    classes.Add<SliderLock, LockBase>();
    classes.Add<LockMoveBase, SliderLock>();
    classes.Add<LockMoveBackBase, SliderLock>();

    classes.Add<ChooseExchangeLock, LockBase>();
    classes.Add<ExchangeChooseSpriteBase, LockBase>();
    classes.Add<LockSwapBase, LockBase>();
    classes.Add<LockExchangeBrick, LockBase>();

    classes.Add<MindVision>();
    classes.Add<MindVisionItem, GameBase>();
    classes.Add<MindVisionParent>();

    classes.Add<OperationItem, OperationBase>();
    classes.Add<OperationMoreSame, OperationBase>();
    classes.Add<OperationMoveItem, OperationBase>();
    classes.Add<OperationEraser, OperationBase>();
    classes.Add<OpenSaveComponent>();
    classes.Add<OperationEventPreice>();
    classes.Add<LookDetails, GameBase>();
    classes.Add<ItemMoveBase>();

    classes.Add<AnimationComponent>();
    classes.Add<AnimBase, GameBase>();
    classes.Add<AnimatorBase, GameBase>();
    classes.Add<VideoPlayer, GameBase>();
    classes.Add<EngineAnimComponent, GameBase>();
    classes.Add<EngineAnimatorComponent, GameBase>();
    classes.Add<AnimMat>();
    classes.Add<FadeAuto>();
    classes.Add<RotateAuto>();
    classes.Add<MoveAuto>();
    classes.Add<LoopMove>();
}

} // namespace lk
