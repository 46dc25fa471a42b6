#include "chapters/late/altar/APChatPuzzleLock.h"

#include "chapters/late/altar/APChatPart.h"
#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr Vec2 kDropFrom{0, 500};
constexpr float kDropTo = 250;
constexpr Seconds kDrop = 500ms;
constexpr Seconds kButtonsBack = 1s;

} // namespace

void APChatPuzzleLock::Describe(Class<APChatPuzzleLock>& c)
{
    c.Field("m_Parts1", &APChatPuzzleLock::m_Parts1);
    c.Method("Btn_ReversalX", &APChatPuzzleLock::Btn_ReversalX);
    c.Method("Btn_LeftRotation", &APChatPuzzleLock::Btn_LeftRotation);
    c.Method("Btn_RightRotation", &APChatPuzzleLock::Btn_RightRotation);
    c.Method("SetChooseIndex", &APChatPuzzleLock::SetChooseIndex);
}

Ref<APChatPart> APChatPuzzleLock::Last() const
{
    return m_Parts1.empty() ? Ref<APChatPart>{} : m_Parts1.back();
}

void APChatPuzzleLock::InitOnce()
{
    for (int i = 0; i < std::ssize(m_Parts1); ++i)
        m_Parts1[i]->Init(i);
    LockBase::InitOnce();
}

void APChatPuzzleLock::RandomInit()
{
    m_LockIndex = std::clamp(LoadValue("m_LockIndex").value_or(0), 0, 1);
    LockBase::RandomInit();
    if (m_LockIndex == 1 && Last())
        Last()->GetNode().SetActive(true);
}

void APChatPuzzleLock::OpenInit()
{
    LockBase::OpenInit();
    for (const Ref<APChatPart>& part : m_Parts1)
        part->SetCompletePoint(1);
}

void APChatPuzzleLock::CloseInit()
{
    LockBase::CloseInit();
    for (const Ref<APChatPart>& part : m_Parts1)
        part->initPoint(m_LockIndex);
}

void APChatPuzzleLock::OnOpen()
{
    LockBase::OnOpen();
    for (const Ref<APChatPart>& part : m_Parts1)
        part->GetNode().SetActive(true);
    m_IsShown = true;
    // A change of stage that closing the pop cut short is finished here, with every piece out where the stage starts.
    if (m_IsLayingOut) {
        for (const Ref<APChatPart>& part : m_Parts1) {
            tween::Complete(&part->GetNode());
            part->initPoint(m_LockIndex);
        }
        ShowSkipReset();
        // Judged by their contacts, which come back with the next step of the world.
        StageLaidOut();
    }
}

// The contacts end as the pieces go with the pop; that is no reason to judge.
void APChatPuzzleLock::OnClose()
{
    m_IsShown = false;
    LockBase::OnClose();
}

bool APChatPuzzleLock::TakesPieces() const
{
    return m_IsShown && !m_IsLayingOut && !IsSolved();
}

void APChatPuzzleLock::Btn_ReversalX()
{
    if (!TakesPieces() || m_ChooseIndex < 0 || m_ChooseIndex >= std::ssize(m_Parts1))
        return;
    Move(m_Parts1[m_ChooseIndex]->Btn_ReversalX().OnComplete({this, &APChatPuzzleLock::IsPuzzleComplete}));
}

void APChatPuzzleLock::IsPuzzleComplete()
{
    if (!TakesPieces())
        return;
    for (int i = 0; i < PiecesInPlay() && i < std::ssize(m_Parts1); ++i) {
        if (m_Parts1[i]->IsHeld() || !m_Parts1[i]->IsComplete())
            return;
    }
    m_IsSkip = false;
    LockOpen();
}

void APChatPuzzleLock::LockOpen()
{
    if (IsSolved())
        return;
    // A stage change under way is not passed again; a skip during it finishes the second stage.
    if (m_IsLayingOut && !m_IsSkip)
        return;
    if (m_IsLayingOut) {
        StopRoutine("stage");
        m_IsLayingOut = false;
    }
    HideSkipReset();
    if (m_IsSkip) {
        for (int i = 0; i < PiecesInPlay() && i < std::ssize(m_Parts1); ++i)
            m_Parts1[i]->SetCompletePoint(m_LockIndex);
    }
    if (m_LockIndex == 1) {
        LockBase::LockOpen();
        return;
    }
    m_LockIndex = 1;
    SaveValue("m_LockIndex", m_LockIndex);
    m_IsSkip = false;
    m_IsLayingOut = true;
    StartRoutine(NextStage(), "stage");
}

// The shoes drop in, and every piece goes back out to where the second stage starts; only then is anything judged.
Routine APChatPuzzleLock::NextStage()
{
    co_await ChatNoSave("C4_070");
    DelayAction(kButtonsBack, {this, [this] {
                                   if (!IsSolved())
                                       ShowSkipReset();
                               }});
    if (const Ref<APChatPart> shoes = Last()) {
        Node& node = shoes->GetNode();
        node.SetActive(true);
        node.SetAnchoredPosition(kDropFrom);
        co_await tween::MoveAnchoredY(&node, kDropTo, kDrop);
    }
    Tween laidOut;
    for (const Ref<APChatPart>& part : m_Parts1)
        laidOut = part->DoActionPoint(1);
    co_await laidOut;
    StageLaidOut();
    IsPuzzleComplete();
}

void APChatPuzzleLock::StageLaidOut()
{
    for (const Ref<APChatPart>& part : m_Parts1) {
        part->m_IsComplete = false;
        part->ShowContacts();
    }
    m_IsLayingOut = false;
}

void APChatPuzzleLock::LockReset()
{
    if (m_IsLayingOut)
        return;
    LockBase::LockReset();
    for (const Ref<APChatPart>& part : m_Parts1)
        part->initPoint(m_LockIndex);
}

} // namespace lk
