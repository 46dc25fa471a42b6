/*
 * Runs a steelyard on which herbs are weighed out into doses. The state is the notch in
 * m_MyKey[0], the rope in m_IsOverturn and the weight in the pan in m_ScaleWeigh; Board gathers
 * them into a Steelyard, which works out tilt and reading. Sliding, changing rope and loading or
 * emptying the pan each end in UpdateBalance, which turns the beam to match. Pressing the pan
 * empties it if it holds weights, and otherwise weighs the selected herb. m_IsAction keeps weights
 * and weighing from overlapping, and the lock is won when every dose is complete.
 */
#include "chapters/late/flat403/M3403RWeighLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"

namespace lk {
namespace {

constexpr Seconds kTilting = 1s;
constexpr Seconds kSliding = 300ms;
constexpr Seconds kToThePan = 300ms;
constexpr Seconds kBackHome = 100ms;
constexpr Seconds kShowDose = 500ms;

constexpr std::array kHerbs{"M3_Item3", "M3_Item4", "M3_Item5"};
constexpr std::array kDoses{"M3_Item26", "M3_Item27", "M3_Item28"};

template <std::size_t N>
bool HoldsOutOneOf(const std::array<const char*, N>& items)
{
    const Ref<Bag> bag = ComponentBase::Bag();
    return bag && std::ranges::any_of(items, [&](const char* item) { return bag->ItemIsSelect(item); });
}

} // namespace

void M3403RWeighItem::Describe(Class<M3403RWeighItem>& c)
{
    c.Field("m_WeightImage", &M3403RWeighItem::m_WeightImage);
    c.Field("m_Weight", &M3403RWeighItem::m_Weight);
}

void M3403RWeighLock::Describe(Class<M3403RWeighLock>& c)
{
    c.Field("m_M3403RWeighItem", &M3403RWeighLock::m_M3403RWeighItem);
    c.Field("m_WeightParent", &M3403RWeighLock::m_WeightParent);
    c.Field("m_ScaleWeighPoit", &M3403RWeighLock::m_ScaleWeighPoit);
    c.Field("m_MoveTrans", &M3403RWeighLock::m_MoveTrans);
    c.Field("m_Distance", &M3403RWeighLock::m_Distance);
    c.Field("m_RotateTrans", &M3403RWeighLock::m_RotateTrans);
    c.Field("m_ScaleRotateTrans", &M3403RWeighLock::m_ScaleRotateTrans);
    c.Field("m_WeightTrans", &M3403RWeighLock::m_WeightTrans);
    c.Field("m_LiftingRopeUp", &M3403RWeighLock::m_LiftingRopeUp);
    c.Field("m_LiftingRopeDown", &M3403RWeighLock::m_LiftingRopeDown);
    c.Field("m_LiftingRopeButton", &M3403RWeighLock::m_LiftingRopeButton);
    c.Field("m_ChineseMedicine", &M3403RWeighLock::m_ChineseMedicine);
    c.Field("m_WeightMedicineImage", &M3403RWeighLock::m_WeightMedicineImage);
    c.Method("Btn_Weighbeam", &M3403RWeighLock::Btn_Weighbeam);
    c.Method("BtnLiftingRope", &M3403RWeighLock::BtnLiftingRope);
    c.Method("ClearWeight", &M3403RWeighLock::ClearWeight);
}

Steelyard M3403RWeighLock::Board() const
{
    // This is a copy made afresh for each call. A change made on it counts only once it is written
    // back, as Btn_Weighbeam does with the notch.
    return {.notch = m_MyKey.empty() ? 0 : m_MyKey[0],
            .notches = m_MaxKey,
            .onSecondRope = m_IsOverturn,
            .inPan = m_ScaleWeigh};
}

bool M3403RWeighLock::IsWeighedOut(int medicine) const
{
    return medicine >= 0 && medicine < Medicines() && m_ChineseMedicine[medicine]->IsComplete();
}

void M3403RWeighLock::InitOnce()
{
    // The home places are noted before any weight moves and keep the order of m_M3403RWeighItem,
    // since EmptyPan pairs the two by index. One parent is kept for all of them, the last
    // weight's, so the weights must share it.
    m_InitWeighPoit.clear();
    for (const Ref<M3403RWeighItem>& weight : m_M3403RWeighItem) {
        m_InitWeighPoit.push_back(weight->GetNode().AnchoredPosition());
        m_InitWeightParent = weight->GetNode().Parent();
    }
    // Every later position of the sliding weight is measured from this one, so it is read before
    // the weight is first moved.
    m_InitMovePosit = m_MoveTrans->AnchoredPosition();
    if (m_MyKey.empty())
        m_MyKey = {0};
    LockBase::InitOnce();
    // A notch kept from before, or one that no longer fits, stands at the start.
    if (m_MyKey[0] < 0 || m_MyKey[0] >= std::max(1, m_MaxKey))
        m_MyKey[0] = 0;
    m_MoveTrans->SetAnchoredPosition(
        {m_InitMovePosit.x + m_Distance * static_cast<float>(m_MyKey[0]), m_InitMovePosit.y});
    for (const Ref<Image>& dose : m_WeightMedicineImage)
        dose->SetAlpha(0);
    // Starting on the first rope also sets the beam to its first tilt, so this comes after the
    // notch is settled.
    BtnLiftingRope(0);
}

bool M3403RWeighLock::IsWon() const
{
    // A test over an empty list is true, so without the count a scale with no medicines would be
    // won at once.
    return Medicines() > 0
           && std::ranges::all_of(m_ChineseMedicine, [](const Ref<OperationItem>& dose) { return dose->IsComplete(); });
}

void M3403RWeighLock::UpdateBalance()
{
    const float tilt = Board().Tilt();
    for (const Ref<Node>& part : {m_RotateTrans, m_ScaleRotateTrans, m_WeightTrans}) {
        if (!part)
            continue;
        // A turn still running is finished first, so that two tweens never pull the same part. The
        // beam takes the tilt and the other parts its opposite.
        tween::Complete(part);
        tween::RotateLocal(part, {0, 0, part == m_RotateTrans ? tilt : -tilt}, kTilting);
    }
}

void M3403RWeighLock::BtnLiftingRope(int rope)
{
    // Any value other than 1 means the first rope.
    m_IsOverturn = rope == 1;
    const auto show = [](const std::vector<Ref<Image>>& images, int index, bool visible) {
        if (index < std::ssize(images))
            images[index]->GetNode().SetActive(visible);
    };
    show(m_LiftingRopeUp, 1, m_IsOverturn);
    show(m_LiftingRopeDown, 0, m_IsOverturn);
    show(m_LiftingRopeUp, 0, !m_IsOverturn);
    show(m_LiftingRopeDown, 1, !m_IsOverturn);
    // Each rope's button takes the beam over to the other.
    if (m_LiftingRopeButton.size() >= 2) {
        m_LiftingRopeButton[0]->SetActive(m_IsOverturn);
        m_LiftingRopeButton[1]->SetActive(!m_IsOverturn);
    }
    UpdateBalance();
}

void M3403RWeighLock::Btn_Weighbeam(int direction)
{
    // The range is checked before the cast below turns the number into a Slide.
    if (IsSolved() || direction < 0 || direction > 2)
        return;
    Steelyard board = Board();
    // At the end of the beam nothing has changed, so nothing is saved or moved.
    if (board.TrySlide(static_cast<Steelyard::Slide>(direction)) == Steelyard::Outcome::AtTheEnd)
        return;
    m_MyKey[0] = board.notch;
    if (m_IsSaveMyKey)
        SaveKey("m_MyKey", m_MyKey);
    tween::Complete(m_MoveTrans);
    // The target is counted from the start and not from where the weight is now, so quick slides
    // add up no error. With a distance of 20, notch 3 stands 60 from the start.
    tween::MoveAnchoredX(m_MoveTrans, m_InitMovePosit.x + m_Distance * static_cast<float>(board.notch), kSliding);
    UpdateBalance();
}

Outcome M3403RWeighLock::Btn_TriggerClick(int index)
{
    // The last test refuses a weight when every place in the pan is taken, which also keeps the
    // index into m_ScaleWeighPoit in range.
    if (m_IsAction || index < 0 || index >= std::ssize(m_M3403RWeighItem)
        || m_ScaleWeighCount >= std::ssize(m_ScaleWeighPoit))
        return Outcome::Refused;
    const Ref<M3403RWeighItem>& weight = m_M3403RWeighItem[index];
    Node& node = weight->GetNode();
    // A weight that already hangs in the pan would be added to the total a second time.
    if (node.Parent() == m_WeightParent)
        return Outcome::Refused;
    m_IsAction = true;
    // The weight counts at once, but its place is counted only on arrival. Until then m_IsAction
    // refuses another weight, which would otherwise be sent to the same place.
    m_ScaleWeigh += weight->m_Weight;
    // Keeping the world pose lets the weight slide from where it lies instead of jumping when its
    // parent changes.
    node.SetParent(m_WeightParent, KeepPose::World);
    if (weight->m_WeightImage)
        weight->m_WeightImage->SetRaycastTarget(false);
    const Vec2 place = m_ScaleWeighPoit[m_ScaleWeighCount]->AnchoredPosition();
    tween::MoveAnchored(&node, place, kToThePan).OnComplete({this, [this] {
                                                                 m_IsAction = false;
                                                                 ++m_ScaleWeighCount;
                                                                 UpdateBalance();
                                                             }});
    return Outcome::Moved;
}

void M3403RWeighLock::ClearWeight()
{
    if (m_IsAction || IsSolved())
        return;
    // One press does one thing: a loaded pan is only emptied, and weighing takes another press.
    // The reading of a herb is therefore taken with no weights in the pan.
    if (m_ScaleWeighCount > 0 || m_ScaleWeigh > 0)
        return EmptyPan();
    Weigh();
}

void M3403RWeighLock::EmptyPan()
{
    m_ScaleWeigh = 0;
    m_ScaleWeighCount = 0;
    for (int index = 0; index < std::ssize(m_M3403RWeighItem) && index < std::ssize(m_InitWeighPoit); ++index) {
        const Ref<M3403RWeighItem>& weight = m_M3403RWeighItem[index];
        Node& node = weight->GetNode();
        // ClearWeight turns back while a weight is on its way to the pan, so finishing a tween
        // here cannot run the callback that would raise the count just set to zero.
        tween::Complete(&node);
        node.SetParent(m_InitWeightParent, KeepPose::World);
        if (weight->m_WeightImage)
            weight->m_WeightImage->SetRaycastTarget(true);
        tween::MoveAnchored(&node, m_InitWeighPoit[index], kBackHome);
    }
    UpdateBalance();
}

void M3403RWeighLock::SayNotThis() const
{
    StartChat(GameDataMgr::IsDo("OpenM3SRAcupoint") ? "C3_047" : "C3_074");
}

void M3403RWeighLock::Weigh()
{
    const int reading = Board().Reading();
    // The key lists one reading for each medicine, in the order of m_ChineseMedicine. With a key
    // of 3, 5, 8, a reading of 5 finds medicine 1, and a reading of 6 finds none.
    const auto found = std::ranges::find(m_Key, reading);
    const int medicine = static_cast<int>(found - m_Key.begin());
    if (found == m_Key.end() || medicine >= Medicines()) {
        if (HoldsOutOneOf(kHerbs))
            SayNotThis();
        else
            ShowTop(HoldsOutOneOf(kDoses) ? "T3_5_24" : "T3_5_14");
        return;
    }
    // A dose weighed out before, or a pan with nothing to weigh, says so rather than blame the beam.
    if (IsWeighedOut(medicine))
        return ShowTop("T3_5_24");
    if (!HoldsOutOneOf(kHerbs))
        return ShowTop(HoldsOutOneOf(kDoses) ? "T3_5_24" : "T3_5_14");
    // The beam is right for this medicine, but the herb held out is another one.
    if (!m_ChineseMedicine[medicine]->IsSelectItem(false))
        return SayNotThis();
    StartRoutine(WeighOut(medicine));
}

Routine M3403RWeighLock::WeighOut(int medicine)
{
    // Set for the whole routine, so a second press cannot start the same dose again and no weight
    // can be added meanwhile.
    m_IsAction = true;
    SoundManager::PlayEffect("Medicine");
    {
        // The block lives to the closing brace, across both waits, and is gone before the lock is
        // judged.
        const TouchBlock block(TouchBlock::Layer::Game);
        const Ref<Image> dose =
            medicine < std::ssize(m_WeightMedicineImage) ? m_WeightMedicineImage[medicine] : Ref<Image>{};
        if (dose)
            tween::Fade(dose, 1, kShowDose);
        for (const Ref<Node>& part : {m_RotateTrans, m_ScaleRotateTrans, m_WeightTrans}) {
            if (part) {
                tween::Complete(part);
                tween::RotateLocal(part, {0, 0, 0}, kTilting);
            }
        }
        // The wait is as long as the turn above, so the herb is taken only once the beam lies
        // level.
        co_await kTilting;
        const Ref<OperationItem> operation = m_ChineseMedicine[medicine];
        // Its herb was tested above; the dose's pipeline takes the herb and gives the packet.
        co_await Await([operation](Action done) { operation->OnPointerClick(false, done); });
        if (dose)
            tween::Fade(dose, 0, kShowDose);
    }
    m_IsAction = false;
    // The beam was levelled for show, so it goes back to the tilt that the board really has.
    UpdateBalance();
    // The dose is complete by now, so judging the lock here lets the last one win it.
    Settle(Outcome::Moved);
}

void M3403RWeighLock::LockOpen()
{
    if (m_IsSkip && !IsSolved()) {
        // Doses already weighed out are passed over, so a skip late in the puzzle finishes only
        // what is left.
        for (const Ref<OperationItem>& medicine : m_ChineseMedicine) {
            if (medicine->IsComplete())
                continue;
            // The herb that the dose is weighed from goes with it, as when it is weighed by hand.
            if (const Ref<lk::Bag> bag = Bag(); bag && !medicine->mCItem.m_SelectItem.m_ItemName.empty())
                bag->DeleteItem(medicine->mCItem.m_SelectItem.m_ItemName, true);
            medicine->OnPointerClick(false);
        }
    }
    LockBase::LockOpen();
}

} // namespace lk
