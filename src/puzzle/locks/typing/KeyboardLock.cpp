/*
 * Each tap is sorted into delete, clear, OK or typing, and the subclass does the actual editing of
 * the entry. Only OK and Type can report Entered; a wrong entry flickers and is then wiped through
 * InitText.
 */
#include "puzzle/locks/typing/KeyboardLock.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kHighlightFade = 500ms;

} // namespace

void KeyboardLock::Describe(Class<KeyboardLock>& c)
{
    c.Field("m_DeleteIndex", &KeyboardLock::m_DeleteIndex);
    c.Field("m_ClearIndex", &KeyboardLock::m_ClearIndex);
    c.Field("m_ChooseImage", &KeyboardLock::m_ChooseImage);
}

Outcome KeyboardLock::Btn_TriggerClick(int key)
{
    if (m_ChooseImage)
        Highlight(key);
    // Set on every tap, so an earlier OK does not count for a later key. IsWon reads it when
    // m_IsTouchOK is on.
    m_IsConfirmed = key == m_OkIndex;

    if (key == m_DeleteIndex)
        Btn_Delete();
    else if (key == m_ClearIndex)
        Btn_Clear();
    else if (!m_IsConfirmed)
        return Type(key);
    return m_IsConfirmed ? Outcome::Entered : Outcome::Moved;
}

void KeyboardLock::LockReset()
{
    LockBase::LockReset();
    InitText();
}

void KeyboardLock::OnWrongAnswer()
{
    FlickerAction({this, &KeyboardLock::InitText});
}

void KeyboardLock::Highlight(int key)
{
    m_ChooseImage->GetNode().SetAnchoredPosition(m_Triggers.at(key)->GetNode().AnchoredPosition());
    // The running fade is ended first, so two sequences never drive the same image.
    m_Highlight.Complete();
    m_Highlight = Sequence(m_ChooseImage)
                      .Append(tween::Fade(m_ChooseImage, 1, kHighlightFade))
                      .Append(tween::Fade(m_ChooseImage, 0, kHighlightFade));
}

} // namespace lk
