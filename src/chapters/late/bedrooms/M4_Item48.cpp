/*
 * Opens the notebook either on its readable page or through a scripted flashback, depending on
 * whether m_Book is complete. Flashback steps through the pictures and the grey between chats, and
 * clicks m_Book near its end. m_IsPlaying is true from OnOpen until just before that click, and it
 * tells OnClose whether there is a scene to undo.
 */
#include "chapters/late/bedrooms/M4_Item48.h"

#include "core/extensions/UiExtensions.h"
#include "puzzle/operations/OperationItem.h"
#include "story/dialogue/Window_Chat.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr Seconds kCurtain = 300ms;
constexpr Seconds kWord = 1s;

} // namespace

void M4_Item48::Describe(Class<M4_Item48>& c)
{
    c.Field("m_BookImage", &M4_Item48::m_BookImage);
    c.Field("m_404Recall", &M4_Item48::m_404Recall);
    c.Field("m_404", &M4_Item48::m_404);
    c.Field("m_Book", &M4_Item48::m_Book);
    c.Field("m_WordImage", &M4_Item48::m_WordImage);
}

void M4_Item48::OnOpen()
{
    BagPopBase::OnOpen();
    if (m_Book && !m_Book->IsComplete()) {
        m_IsPlaying = true;
        StartRoutine(Flashback(), "flashback");
    } else {
        ShowBook(1);
    }
}

// A flashback broken off leaves nothing behind it: not the grey, not the curtain.
void M4_Item48::OnClose()
{
    if (m_IsPlaying) {
        StopRoutine("flashback");
        m_IsPlaying = false;
        SetGray(false);
        GameTransition::Hide({}, kCurtain);
    }
    BagPopBase::OnClose();
}

void M4_Item48::ShowBook(int page)
{
    for (int i = 0; i < std::ssize(m_BookImage); ++i) {
        if (m_BookImage[i])
            m_BookImage[i]->GetNode().SetActive(i == page);
    }
    if (page == 1 && m_WordImage)
        Extension::Visiable(m_WordImage);
}

Routine M4_Item48::Flashback()
{
    // An earlier run may have been stopped with either 404 picture still active, since OnClose
    // does not hide them, so the scene begins by clearing both.
    SetGray(false);
    m_404Recall->SetActive(false);
    m_404->SetActive(false);
    ShowBook(0);
    if (m_WordImage)
        Extension::InVisiable(m_WordImage);
    co_await ChatNoSave("C4_082");

    co_await CurtainIn(kCurtain);
    m_404Recall->SetActive(true);
    SetGray(true);
    GameTransition::Hide({}, kCurtain);
    co_await ChatNoSave("C4_083");

    co_await CurtainIn(kCurtain);
    m_404Recall->SetActive(false);
    SetGray(false);
    // ShowBook(1) would also make the word visible at once; here only the page changes, because
    // the word fades in later.
    for (int i = 0; i < std::ssize(m_BookImage); ++i) {
        if (m_BookImage[i])
            m_BookImage[i]->GetNode().SetActive(i == 1);
    }
    GameTransition::Hide({}, kCurtain);
    co_await ChatNoSave("C4_084");

    co_await CurtainIn(kCurtain);
    GameTransition::Hide({}, kCurtain);
    SetGray(true);
    if (m_WordImage)
        co_await Extension::Show(m_WordImage, kWord);
    co_await ChatNoSave("C4_087");

    co_await CurtainIn(kCurtain);
    GameTransition::Hide({}, kCurtain);
    m_404->SetActive(true);
    co_await ChatNoSave("C4_085");

    co_await CurtainIn(kCurtain);
    SetGray(false);
    m_404->SetActive(false);
    // Cleared before the click, so that a close from here on no longer stops the routine or resets
    // the grey and the curtain.
    m_IsPlaying = false;
    m_Book->OnPointerClick(true);
    GameTransition::Hide({}, kCurtain);
    Window_Chat::StartChatNoSave("C4_086");
}

} // namespace lk
