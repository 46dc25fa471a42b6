/*
 * Records presses on the heads as a string of digits and compares it with the answer written the
 * same way. A press moves the head, adds its digit and spins the burner, and m_IsAction refuses
 * further presses until the spin is over. Each opening empties the string. The eye is a separate
 * scene that hides the interface while it plays and may end by using the lantern.
 */
#include "chapters/early/backroom/M2SIJossRotate.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/TouchBlock.h"

namespace lk {
namespace {

constexpr Seconds kPressTime = 300ms;
constexpr Seconds kTurnTime = 1s;
constexpr Seconds kCurtainTime = 300ms;
constexpr Seconds kEyeFade = 500ms;

} // namespace

void M2SIJossRotate::Describe(Class<M2SIJossRotate>& c)
{
    c.Field("m_moveTrans", &M2SIJossRotate::m_moveTrans);
    c.Field("m_Item", &M2SIJossRotate::m_Item);
    c.Field("m_HeadTrans", &M2SIJossRotate::m_HeadTrans);
    c.Field("m_HeadMoveTrans", &M2SIJossRotate::m_HeadMoveTrans);
    c.Field("m_EyeObject", &M2SIJossRotate::m_EyeObject);
    c.Field("m_EyeImage", &M2SIJossRotate::m_EyeImage);
    c.Field("m_Altar", &M2SIJossRotate::m_Altar);
    c.Field("m_EvilWall", &M2SIJossRotate::m_EvilWall);
    c.Method("OpenEye", &M2SIJossRotate::OpenEye);
}

void M2SIJossRotate::InitOnce()
{
    LockBase::InitOnce();
    // The answer is joined without separators, so {0, 1, 1} becomes "011", the same form in which
    // presses are recorded.
    m_KeyStr.clear();
    for (const int head : m_Key)
        m_KeyStr += std::to_string(head);
    // Rest positions are measured once at set-up, because a head read in the middle of a press
    // would give the wrong place to return to.
    m_InitPosit.clear();
    for (const Ref<Node>& head : m_HeadTrans)
        m_InitPosit.push_back(head->AnchoredPosition());
}

// Each opening starts a new run of presses, and brings the lantern if she holds it out.
void M2SIJossRotate::OnOpen()
{
    LockBase::OnOpen();
    m_MyKeyStr.clear();
    ClickEvilWall();
}

// Only a lantern held out lights it: the burner is opened often for other reasons, and says nothing of the mist then.
void M2SIJossRotate::ClickEvilWall()
{
    if (m_EvilWall && !m_EvilWall->IsComplete() && m_EvilWall->IsItemSelect(false))
        m_EvilWall->OnPointerClick(true);
}

Outcome M2SIJossRotate::Btn_TriggerClick(int head)
{
    if ((m_Item && !m_Item->IsComplete()) || m_IsAction || head < 0 || head >= std::ssize(m_HeadTrans))
        return Outcome::Refused;
    m_IsAction = true;
    const Ref<Node> node = m_HeadTrans[head];
    tween::Complete(node);
    if (head < std::ssize(m_HeadMoveTrans) && head < std::ssize(m_InitPosit)) {
        const Vec2 rest = m_InitPosit[head];
        Move(tween::MoveAnchored(node, m_HeadMoveTrans[head]->AnchoredPosition(), kPressTime)
                 .OnComplete({this, [this, node, rest] { Move(tween::MoveAnchored(node, rest, kPressTime)); }}));
    }
    // The press counts at once, before the burner has stopped turning.
    m_MyKeyStr += std::to_string(head);
    if (m_moveTrans) {
        const float turn = head == 0 ? 360.f : -360.f;
        Move(tween::RotateLocal(m_moveTrans, {0, 0, turn}, kTurnTime, RotateMode::LocalAxisAdd)
                 .OnComplete({this, [this] { m_IsAction = false; }}));
    } else {
        // Without a burner there is no spin whose end could clear the flag, so it is cleared here;
        // otherwise the first press would be the last.
        m_IsAction = false;
    }
    return Outcome::Moved;
}

bool M2SIJossRotate::IsWon() const
{
    // An empty string is found in any other, so an empty answer is ruled out first. With the
    // answer "011", the presses "10011" win on the last one.
    return !m_KeyStr.empty() && m_MyKeyStr.find(m_KeyStr) != std::string::npos;
}

// The eye

void M2SIJossRotate::OpenEye(int eye)
{
    StartRoutine(EyeVision(eye), "EyeVision");
}

Routine M2SIJossRotate::EyeVision(int eye)
{
    // Both guards last as long as the routine, so the early co_return below gives the interface
    // and touch back by itself.
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Interface);
    co_await CurtainIn(kCurtainTime);
    PlayEffect("Check");
    if (m_EyeObject)
        m_EyeObject->SetActive(true);
    co_await CurtainOut(kCurtainTime);
    if (eye >= 0 && eye < std::ssize(m_EyeImage)) {
        const Ref<Image> look = m_EyeImage[eye];
        look->SetAlpha(0);
        co_await 1s;
        // The fade is not awaited; the second that follows covers its 500 ms and leaves the look
        // in full view for the rest.
        tween::Fade(look, 1, kEyeFade);
    }
    co_await 1s;
    co_await CurtainIn(kCurtainTime);
    if (m_EyeObject)
        m_EyeObject->SetActive(false);
    co_await CurtainOut(kCurtainTime);

    // With the lantern held out, the eye shows the altar where it is to be lit.
    if (!m_EvilWall || m_EvilWall->IsComplete() || !m_EvilWall->IsItemSelect(false))
        co_return;
    if (m_Altar)
        m_Altar->SetActive(true);
    SetShake(1);
    PlayEffect("Altar");
    co_await 1s;
    co_await CurtainIn(kCurtainTime);
    if (m_Altar)
        m_Altar->SetActive(false);
    SetShake(0);
    // The guards are released by hand here, before the curtain opens, and not at the end of the
    // routine.
    hidden.Release();
    block.Release();
    co_await CurtainOut(kCurtainTime);
    ClickEvilWall();
}

} // namespace lk
