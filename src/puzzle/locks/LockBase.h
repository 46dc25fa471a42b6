#pragma once

#include "core/extensions/CustomArrays.h"
#include "engine/tween/Tween.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/locks/LockRecords.h"
#include "puzzle/locks/Outcome.h"
#include "scene/TouchBlock.h"

#include <span>

namespace lk {

class Image;

// How a lock comes by a key. Scene data gives the name or the number.
enum class KeyType {
    Fixed,    // as the scene has it
    Random,   // values below m_MaxKey
    Distinct, // different values below m_MaxKey
    Shuffle,  // the scene's values in another order; for the player key, so is every type below
    Pick,     // values picked from m_AssignKey
    Row,      // a row of m_AssignArray, whose number is stored under m_ReadOperationName
    Stored,   // the array stored under m_ReadOperationName, usually another lock's solution
};

// A pop that holds a puzzle. The player changes m_MyKey through the triggers until it equals m_Key.
// Keys that are drawn or kept are stored under the operation name followed by the field's name.
//
// Every move takes one road. A tap on a trigger, or a piece that is taken up, first meets what the lock needs
// (mCItem: an item selected, operations done, each with its tip) and the tap limit; the base then counts the tap and
// plays its sound, and asks the lock's rules what the move does (Btn_TriggerClick, or the lock's own handler of a
// drop). The rules change the key and the look, and answer with an Outcome; the base saves m_MyKey when
// m_IsSaveMyKey is set, and judges by IsWon once the lock's moves have ended. A whole answer that is wrong blinks
// the fail light (OnWrongAnswer). A lock thus writes only its rules and its look.
//
// The base also sees to these, so that no lock needs a guard of its own:
//  - it unlocks once, however often LockOpen is called, and takes no move once the unlock is under way;
//  - Reset and Skip first end the lock's running moves (see Move);
//  - it tests IsWon whenever the pop opens, so a board that was left solved still pays out.
//
// A lock that can draw itself from a key is shorter still as a KeyLock.
class LockBase : public BagPopBase {
public:
    using Key = std::vector<int>;

    static void Describe(Class<LockBase>& c);

    ~LockBase() override;

    // Runs InitOnce the first time. A lock inside another pop is initialised by both that pop and the room.
    void Init(std::span<const std::string> itemNames = {}) final;

    // What the player's controls call.
    void Btn_TouchTriggerClick(int index);
    // A piece of the lock is about to be dragged. False, with the lock's needs shown, if it may not move now.
    bool AcceptsDrag();
    void Reset();
    void Skip();

    // A lock that shows its answer when skipped does so first. One that skips a stage at a time may leave the base out.
    virtual void LockOpen();
    // Opens the lock if it is won.
    virtual void EqualsLockOpen();
    virtual void LockReset();
    void CompleteEnd(Action done) override;
    void OnClose() override;
    // Opens a lock that is won but never paid out. The pop that shows the lock calls it on opening.
    void OpenIfLeftWon();

    // The unlock is running, or the lock is done.
    bool IsSolved() const;
    bool IsMoving() const;
    void SetIsSkip(bool isSkip) { m_IsSkip = isSkip; }

    // Random keys. Those that cannot be made from their arguments are empty.
    static Key GetRandom(int length, int max);
    static Key GetNotRandom(int length, int max);
    // A key of one repeated value comes back as it is.
    static Key GetNotRandomAssignment(const Key& key);
    Key GetAssignRandom(int length) const;
    // The key without one occurrence of each value of `besides`.
    static Key GetBesidesKey(const Key& besides, Key key);

    Key m_MyKey;
    Key m_Key;
    // What Reset goes back to.
    std::optional<Key> m_InitKey;
    int m_MaxKey = 0;
    std::vector<Ref<Image>> m_Triggers;

protected:
    // The whole set-up: RandomInit, then OpenInit if the lock is done and CloseInit if not.
    virtual void InitOnce();
    // Draws or restores the three keys.
    virtual void RandomInit();
    virtual void OpenInit();
    virtual void CloseInit();

    // The rules and the look of a tap on trigger `index`, which the base has counted and sounded.
    virtual Outcome Btn_TriggerClick(int index);
    // A refused tap.
    virtual void TouchMaxFail() {}
    // The one win test. The base compares the keys; a lock without keys, or with another rule, says so here.
    virtual bool IsWon() const;
    // A whole answer that IsWon refused. The base blinks the fail light.
    virtual void OnWrongAnswer() { FlickerAction(); }
    // The end of a move that did not come through Btn_TriggerClick, such as a drop: saves and judges.
    void Settle(Outcome outcome);
    // The unlock has really begun: it was neither refused nor a repeat.
    virtual void OnUnlock() {}
    virtual void SetLightActive(bool active);

    // Marks a tween or sequence as a running move. Reset and Skip put it at its end without any of its callbacks.
    Tween Move(Tween tween);
    // Runs a routine as a move. It goes on if the pop is closed; Reset and Skip stop it where it waits.
    void Move(Routine routine);
    // A delayed step of a move.
    void MoveAfter(Seconds delay, Action action);
    // Ends the moves, and gives back the touches that they may have blocked.
    void CancelMoves();

    // A wrong answer: blinks the fail light with touches blocked, then starts the fail chat and calls back.
    void FlickerAction(Action done = {});

    // Whether a tap may go on, for input that is no trigger with a number: refused once solved, with two fingers, or
    // while what the lock needs is missing (its tip shows) or the tap limit is reached.
    bool AcceptsTap();
    // These two refuse by answering true; they then show the restriction's tip and reset the lock.
    bool IsShowTouchNumber();
    bool IsConditionLock();
    static bool IsNeedComplete(std::string_view operationNames);

    // A key, or a number of the lock's own, stored like the keys under the operation name and the field's name.
    void SaveKey(const std::string& field, const Key& key) const;
    void SaveValue(const std::string& field, int value) const;
    std::optional<int> LoadValue(const std::string& field) const;

    void SetMyKey(std::span<const int> key);
    void SetMyKeyEqualKey() { SetMyKey(m_Key); }
    void SetMyKeyToInitKey();

    // Draw into m_RandomKey until the draw differs from the other key. It is none if no draw does.
    void RandomMyKey();
    void RandomKey();

    KeyType m_RandomMyKeyType = KeyType::Fixed;
    KeyType m_RandomKeyType = KeyType::Fixed;
    Key m_AssignKey;
    std::vector<CustomArrays> m_AssignArray;
    std::string m_ReadOperationName;
    std::optional<Key> m_RandomKey;
    int m_MyKeyLenght = 0;
    bool m_IsSaveMyKey = false;

    std::string m_TriggersSound = "TouchButton";
    std::string m_LockSound = "Unlocking";
    TouchNumberRestriction m_TouchRestrict;
    CompleteRestrict m_CompleteRestrict;
    bool m_CompleteClose = false;
    bool m_IsSkip = false;

    std::string m_FailFlickerSoundName = "Error";
    Ref<Node> m_FailLightObject;
    std::string m_FailFlickerChat;
    Ref<Node> m_GetItemInitPoint;

private:
    using Fits = bool (LockBase::*)(const Key&) const;

    void RestoreOrDraw(Key& key, const std::string& field, Fits fits, void (LockBase::*draw)());
    void InitResetKey();
    // A stored key that does not fit counts as absent.
    std::optional<Key> LoadKey(const std::string& field, Fits fits) const;
    bool FitsBoard(const Key& key) const;
    bool FitsSolution(const Key& key) const;
    std::optional<Key> DrawUnlike(KeyType type, const Key& sceneKey, const Key& other) const;
    Key Draw(KeyType type, const Key& sceneKey) const;
    Key DrawRow() const;

    void StopTriggers();
    void TouchSaveMykey();
    void LateUpdate() override;

    bool m_IsOneInit = false;
    bool m_IsUnlocking = false;
    bool m_HasUnlocked = false;
    // A move changed the board while another still ran: it is judged when they have all ended.
    bool m_IsJudgeOwed = false;
    std::vector<Tween> m_MoveTweens;
    std::vector<RoutineHandle> m_MoveRoutines;
    Tween m_Flicker;
    // Held while the fail light blinks, and given back however the blink ends, also with the lock's room.
    std::optional<TouchBlock> m_FlickerBlock;
};

} // namespace lk
