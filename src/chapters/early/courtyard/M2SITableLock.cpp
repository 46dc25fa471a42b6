/*
 * Runs a lock in which flowers are picked from a table and sent into vases. A tap on a flower sets
 * m_FlowerIndex; a tap on a vase then starts PutIn, or GiveBack when nothing is picked. Both
 * flights raise m_Flying, which blocks further taps until the landing callbacks lower it. An
 * entering flower reaches the vase's numbers only on landing, and Settle follows, while a
 * returning one leaves them at once. A table flower's raycast flag doubles as the mark that it
 * still lies on the table, which IsWon reads.
 */
#include "chapters/early/courtyard/M2SITableLock.h"

#include "chapters/early/courtyard/M2SIFlowerItem.h"
#include "chapters/early/courtyard/M2SIVaseItem.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/lens/MindVision.h"
#include "scene/GameRoot.h"

namespace lk {
namespace {

constexpr Seconds kLiftTime = 300ms;
constexpr Seconds kFlightTime = 300ms;
// How far a picked flower rises above where it lies.
constexpr float kLiftHeight = 36;
constexpr std::size_t kVases = 4;

// Accepts a saved row only in the layout that the vases can show: 8 and 5, in either order, at
// places 0 and 2, and 2 and 6 at places 1 and 3. So {5, 2, 8, 6} passes, while {8, 2, 8, 6} fails
// because a number repeats, and a row of another length fails before any element is read.
bool IsVaseNumbers(const std::vector<int>& numbers)
{
    const auto isAdding = [](int n) { return n == 8 || n == 5; };
    const auto isTaking = [](int n) { return n == 2 || n == 6; };
    return numbers.size() == kVases && isAdding(numbers[0]) && isAdding(numbers[2]) && numbers[0] != numbers[2]
           && isTaking(numbers[1]) && isTaking(numbers[3]) && numbers[1] != numbers[3];
}

} // namespace

void M2SITableLock::Describe(Class<M2SITableLock>& c)
{
    c.Field("m_Sprites", &M2SITableLock::m_Sprites);
    c.Field("m_M2SIVaseItem", &M2SITableLock::m_M2SIVaseItem);
    c.Field("m_FlowerItem", &M2SITableLock::m_FlowerItem);
    c.Field("m_IsChoose", &M2SITableLock::m_IsChoose);
    c.Field("m_KeyValue", &M2SITableLock::m_KeyValue);
    c.Field("m_MoveObject", &M2SITableLock::m_MoveObject);
    c.Field("m_BackdropTrans", &M2SITableLock::m_BackdropTrans);
    c.Field("TmpeKey", &M2SITableLock::TmpeKey);
    c.Field("m_TableFlowerSprites", &M2SITableLock::m_TableFlowerSprites);
    c.Field("m_FlowerNumber", &M2SITableLock::m_FlowerNumber);
    c.Field("m_MainFlowerNumber", &M2SITableLock::m_MainFlowerNumber);
    c.Method("Btn_TouchVase", &M2SITableLock::Btn_TouchVase);
    c.Method("Btn_OpenLeft", &M2SITableLock::Btn_OpenLeft);
    c.Method("Btn_OpenRight", &M2SITableLock::Btn_OpenRight);
    c.Method("Btn_MovePage", [](M2SITableLock& table, int page) { table.Btn_MovePage(page); });
}

// Set-up

void M2SITableLock::RandomInit()
{
    const std::optional<Key> saved = GameDataMgr::GetIntArray(m_OperationName + "m_Key");
    if (saved && IsVaseNumbers(*saved)) {
        m_Key = *saved;
    } else {
        m_Key = TmpeKey;
        if (m_Key.size() == kVases) {
            // Adding vases swap only with each other, and so do the taking ones, so each place
            // keeps its kind. From {8, 2, 5, 6} there are four possible rows, and each passes
            // IsVaseNumbers when it is loaded again.
            if (Random::Range(0, 2) == 1)
                std::swap(m_Key[0], m_Key[2]);
            if (Random::Range(0, 2) == 1)
                std::swap(m_Key[1], m_Key[3]);
        }
        SaveKey("m_Key", m_Key);
    }
    LockBase::RandomInit();
    for (int vase = 0; vase < std::ssize(m_M2SIVaseItem) && vase < std::ssize(m_Key); ++vase)
        m_M2SIVaseItem[vase]->Init(vase, m_Key[vase], {this, [this](int v) { Btn_TouchVase(v); }});
    m_MyKeyLenght = static_cast<int>(m_Triggers.size());
    m_MaxKey = static_cast<int>(m_Sprites.size());
    for (int flower = 0; flower < std::ssize(m_FlowerItem); ++flower) {
        const int value = flower < std::ssize(m_KeyValue) ? m_KeyValue[flower] : 1;
        // Petals count from 1 and pictures from 0, so a flower of value 3 uses picture 2. A value
        // outside the list gives a null sprite, which SetPicture shows as nothing.
        const int picture = value - 1;
        m_FlowerItem[flower]->Init(
            flower, value,
            picture >= 0 && picture < std::ssize(m_TableFlowerSprites) ? m_TableFlowerSprites[picture] : nullptr);
    }
}

void M2SITableLock::OpenInit()
{
    // Shows the solved table: the vases fill with their answer pairs, and the table flowers, which
    // those pairs stand for, are hidden.
    for (const Ref<M2SIVaseItem>& vase : m_M2SIVaseItem)
        vase->SetFlowerComplete(m_Sprites);
    for (const Ref<M2SIFlowerItem>& flower : m_FlowerItem)
        flower->InVisiable();
    ShowCounts(true);
    LockBase::OpenInit();
}

void M2SITableLock::CloseInit()
{
    ShowCounts(false);
    LockBase::CloseInit();
}

// Counts

void M2SITableLock::ShowCount(int vase, int count)
{
    // Turns on the first count images and turns off the rest: a count of 5 over 8 images leaves
    // images 0 to 4 active. A count beyond the list simply lights them all, and a vase without a
    // display is passed over.
    const auto show = [count](const std::vector<CustomImageArrays>& displays, int at) {
        if (at >= std::ssize(displays))
            return;
        const std::vector<Ref<Image>>& images = displays[at].ImageArray;
        for (int i = 0; i < std::ssize(images); ++i)
            images[i]->GetNode().SetActive(i < count);
    };
    show(m_FlowerNumber, vase);
    show(m_MainFlowerNumber, vase);
}

// With fromNumbers the displays show what the vases want; without it, what their present flowers
// come to.
void M2SITableLock::ShowCounts(bool fromNumbers)
{
    for (int vase = 0; vase < std::ssize(m_M2SIVaseItem); ++vase)
        ShowCount(vase, fromNumbers ? m_M2SIVaseItem[vase]->GetValue() : m_M2SIVaseItem[vase]->GetFigureNumber());
}

void M2SITableLock::ShowOutlines(bool shown)
{
    for (const Ref<M2SIVaseItem>& vase : m_M2SIVaseItem)
        vase->SetChoose(shown);
}

// Moves

void M2SITableLock::Lift(int flower, bool up)
{
    // Callers may pass m_FlowerIndex while it is -1; nothing moves then.
    if (flower < 0 || flower >= std::ssize(m_FlowerItem))
        return;
    const M2SIFlowerItem& item = *m_FlowerItem[flower];
    const Ref<Node> node = &item.GetNode();
    tween::Kill(node);
    // The target is measured from the place at set-up, not from the present one, so quick repeated
    // taps cannot make a flower creep upwards.
    Move(tween::MoveAnchoredY(node, item.m_FlowerInitPost.y + (up ? kLiftHeight : 0), kLiftTime));
}

Outcome M2SITableLock::Btn_TriggerClick(int flower)
{
    // While a flower flies, no other can be picked. Every path here answers Refused, because
    // picking and putting down leave the vases' contents as they were; PutIn reports Moved when a
    // flower lands.
    if (m_Flying > 0 || flower < 0 || flower >= std::ssize(m_FlowerItem))
        return Outcome::Refused;
    if (flower == m_FlowerIndex) {
        Lift(flower, false);
        ShowOutlines(false);
        m_FlowerIndex = -1;
        return Outcome::Refused;
    }
    // The earlier pick sinks back before the new one rises, so at most one flower is picked at a
    // time.
    Lift(m_FlowerIndex, false);
    Lift(flower, true);
    m_FlowerIndex = flower;
    ShowOutlines(true);
    return Outcome::Refused;
}

void M2SITableLock::Btn_TouchVase(int vase)
{
    if (IsComplete() || IsSolved() || m_Flying > 0 || vase < 0 || vase >= std::ssize(m_M2SIVaseItem) || !AcceptsTap())
        return;
    M2SIVaseItem& target = *m_M2SIVaseItem[vase];
    if (m_FlowerIndex < 0) {
        // With nothing picked, both slots are emptied in one tap. The flight check above ran once,
        // so the first flower's flight does not hold back the second.
        for (int slot = 0; slot < 2; ++slot) {
            if (target.IsFetchOutFlower(slot))
                GiveBack(vase, slot);
        }
        return;
    }
    // A full vase leaves the pick as it is, so the player can try another vase with the same
    // flower.
    if (target.GetFlowerArrangement() < 0)
        return;
    PutIn(std::exchange(m_FlowerIndex, -1), vase);
}

// The flower is no longer picked once it flies, so a second tap cannot send it twice.
void M2SITableLock::PutIn(int flower, int vase)
{
    M2SIVaseItem& target = *m_M2SIVaseItem.at(vase);
    M2SIFlowerItem& item = *m_FlowerItem.at(flower);
    // The slot is chosen now for the flight's target and again by PutInFlowerArrangement on
    // landing. The two agree because Btn_TouchVase starts no other move while m_Flying is above
    // zero.
    const int slot = target.GetFlowerArrangement();
    const Ref<Node> node = &item.GetNode();
    if (item.m_FlowerImage)
        item.m_FlowerImage->SetRaycastTarget(false);
    ShowOutlines(false);
    tween::Kill(node);
    // The second slot's flower is mirrored for its flight; GiveBack and ResetAll restore the
    // scale.
    if (slot == 1)
        node->SetLocalScale({-1, 1, 1});
    const Vec3 into = target.m_FlowerItem.at(slot)->GetNode().WorldPosition();
    ++m_Flying;
    Move(tween::RotateLocal(node, {0, 0, 0}, kFlightTime));
    Move(tween::MoveWorld(node, into, kFlightTime).OnComplete({this, [this, flower, vase] {
                                                                   --m_Flying;
                                                                   M2SIFlowerItem& landed = *m_FlowerItem.at(flower);
                                                                   // The flying node is hidden as the vase shows its
                                                                   // own picture in the slot, so the flower is not seen
                                                                   // twice. The counts are redrawn after the vase has
                                                                   // taken the petals, and Settle comes last, when the
                                                                   // vase's numbers are up to date.
                                                                   landed.InVisiable();
                                                                   const int picture = landed.m_Key - 1;
                                                                   m_M2SIVaseItem.at(vase)->PutInFlowerArrangement(
                                                                       landed,
                                                                       picture >= 0 && picture < std::ssize(m_Sprites)
                                                                           ? m_Sprites[picture]
                                                                           : nullptr);
                                                                   ShowCounts(false);
                                                                   Settle(Outcome::Moved);
                                                               }}));
}

void M2SITableLock::GiveBack(int vase, int slot)
{
    M2SIVaseItem& source = *m_M2SIVaseItem.at(vase);
    // The index and the world position must be read before VaseReset, which sets the index to -1
    // and moves the slot's node back to its start.
    const int flower = source.m_FlowerItem.at(slot)->m_Index;
    const Vec3 from = source.m_FlowerItem[slot]->GetNode().WorldPosition();
    source.VaseReset(slot);
    ShowCounts(false);
    // A slot that no table flower was put into has index -1; it is emptied, but nothing flies
    // home.
    if (flower < 0 || flower >= std::ssize(m_FlowerItem))
        return;
    M2SIFlowerItem& item = *m_FlowerItem[flower];
    const Ref<Node> node = &item.GetNode();
    tween::Kill(node);
    node->SetWorldPosition(from);
    if (item.m_FlowerImage)
        item.m_FlowerImage->SetAlpha(1);
    // Each returning flower counts for itself: a full vase brings m_Flying to 2, and taps are
    // taken again only after both have landed.
    ++m_Flying;
    Move(tween::RotateLocal(node, {0, 0, item.m_FlowerInitRotation}, kFlightTime));
    Move(tween::MoveAnchored(node, item.m_FlowerInitPost, kFlightTime)
             .OnComplete({this, [this, flower] {
                              --m_Flying;
                              M2SIFlowerItem& home = *m_FlowerItem.at(flower);
                              home.GetNode().SetLocalScale(Vec3(1));
                              // Only on arrival can the flower be tapped again and count as lying
                              // on the table.
                              if (home.m_FlowerImage)
                                  home.m_FlowerImage->SetRaycastTarget(true);
                              ShowCounts(false);
                          }}));
}

bool M2SITableLock::IsWon() const
{
    const bool vasesRight =
        !m_M2SIVaseItem.empty()
        && std::ranges::all_of(m_M2SIVaseItem, [](const Ref<M2SIVaseItem>& v) { return v->IsComplete(); });
    // Right numbers alone are not enough, since one flower can satisfy a vase: a lone 5 completes
    // the vase that wants 5. A flower still taking raycasts is one left over, and it keeps the
    // lock shut.
    const bool tableEmpty = std::ranges::none_of(m_FlowerItem, [](const Ref<M2SIFlowerItem>& f) {
        return f->m_FlowerImage && f->m_FlowerImage->IsRaycastTarget();
    });
    return vasesRight && tableEmpty;
}

// Halves

TwoHalves M2SITableLock::Halves()
{
    return {m_MoveObject, m_BackdropTrans, m_IsRight, m_IsPaging, kHalfX};
}

void M2SITableLock::Btn_OpenLeft()
{
    m_IsRight = false;
    Halves().Show();
    Btn_Open();
}

void M2SITableLock::Btn_OpenRight()
{
    m_IsRight = true;
    Halves().Show();
    Btn_Open();
}

void M2SITableLock::Btn_MovePage(int page, Action done)
{
    // When no turn starts, done runs here, so what the caller chained to the page, such as opening
    // the lock, still happens.
    if (!Halves().Turn(page == 0, *this, done))
        done();
}

// Solving

void M2SITableLock::LockOpen()
{
    if (IsSolved())
        return;
    for (const Ref<M2SIFlowerItem>& flower : m_FlowerItem)
        flower->InVisiable();
    // A skipped puzzle has no arrangement of the player's to show, so the vases are filled with
    // the answer before the lock opens.
    if (m_IsSkip) {
        ShowOutlines(false);
        for (const Ref<M2SIVaseItem>& vase : m_M2SIVaseItem)
            vase->SetFlowerComplete(m_Sprites);
        ShowCounts(true);
    }
    // Opening ends on the right half. From the left one the page turns first and the base opening
    // waits for it.
    if (m_IsRight || m_MoveObject.size() < 2)
        return LockBase::LockOpen();
    Btn_MovePage(0, {this, [this] { LockBase::LockOpen(); }});
}

void M2SITableLock::LockReset()
{
    LockBase::LockReset();
    // ResetAll below kills the flights, and with them the landings that would have lowered this
    // count. Left above zero, it would refuse every later tap on a flower or vase.
    m_Flying = 0;
    ShowOutlines(false);
    for (const Ref<M2SIFlowerItem>& flower : m_FlowerItem)
        flower->ResetAll();
    for (const Ref<M2SIVaseItem>& vase : m_M2SIVaseItem) {
        vase->VaseReset(0);
        vase->VaseReset(1);
    }
    ShowCounts(false);
}

} // namespace lk
