/*
 * Digits collect in stringList, one string for each key, and UpdataShow copies them to the texts.
 * Enough digits or the OK key make the entry count as entered. A wrong one of full length goes
 * through Refuse, which disables the keys and flashes, and then Wipe, which empties the entry and
 * enables them again.
 */
#include "puzzle/locks/typing/LockInputBase.h"

#include "core/extensions/UiExtensions.h"
#include "engine/base/Utf8.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"

#include <numeric>

namespace lk {
namespace {

constexpr Color kWrongColor{1, 0, 0, 1};
constexpr float kFlashAlpha = 0.5f;
constexpr Seconds kFlashTime = 200ms;
constexpr int kFlashes = 3;

} // namespace

void LockInputBase::Describe(Class<LockInputBase>& c)
{
    c.Field("needString", &LockInputBase::needString);
    c.Field("autoComplete", &LockInputBase::autoComplete);
    c.Field("displayText", &LockInputBase::displayText);
    c.Field("displayTexts", &LockInputBase::displayTexts);
}

std::string LockInputBase::Entry() const
{
    return std::accumulate(stringList.begin(), stringList.end(), std::string());
}

void LockInputBase::CloseInit()
{
    // The number of characters in the code, compared later with the number of digits typed.
    length = Utf8::Length(needString);
    // Kept so that Wipe can undo the red and the faded alpha.
    if (displayText)
        textDefaultColor = displayText->GetColor();
    LockBase::CloseInit();
}

Outcome LockInputBase::Btn_TriggerClick(int key)
{
    if (displayText)
        Extension::Visiable(displayText);

    m_IsConfirmed = key == kOkKey;
    // The digits are the triggers below kDeleteKey, so key 7 adds "7". OK changes nothing in the
    // entry.
    if (key == kClearKey)
        stringList.clear();
    else if (key < kDeleteKey)
        stringList.push_back(std::to_string(key));
    else if (key == kDeleteKey && !stringList.empty())
        stringList.pop_back();

    // With an empty needString the length is 0 and the entry is never full, so only OK enters it.
    const bool isFull = length > 0 && stringList.size() >= length;
    UpdataShow();
    return isFull || m_IsConfirmed ? Outcome::Entered : Outcome::Moved;
}

bool LockInputBase::IsWon() const
{
    return (autoComplete || m_IsConfirmed) && !stringList.empty() && Entry() == needString;
}

// A short entry that OK tried is only left as it is.
void LockInputBase::OnWrongAnswer()
{
    // With autoComplete off, IsWon is false for a right code until OK is tapped. The code is
    // compared again here so that it stays in place for that tap.
    if (length > 0 && stringList.size() >= length && Entry() != needString)
        Refuse();
}

void LockInputBase::Refuse()
{
    // With no text to flash, the entry is wiped at once.
    if (!displayText)
        return Wipe();

    // The flash is no Move: cut short, it would leave the keys dead.
    EnableKeys(false);
    displayText->SetColor(kWrongColor);
    // Three loops of 200ms, then Wipe; the keys stay disabled until it runs.
    m_Flash =
        tween::Fade(displayText, kFlashAlpha, kFlashTime).SetLoops(kFlashes).OnComplete({this, &LockInputBase::Wipe});
}

void LockInputBase::Wipe()
{
    stringList.clear();
    UpdataShow();
    EnableKeys(true);
    if (displayText)
        displayText->SetColor(textDefaultColor);
}

void LockInputBase::EnableKeys(bool enabled)
{
    for (const Ref<Image>& trigger : m_Triggers) {
        // Triggers without a Button are passed over.
        if (const Ref<Button> button = trigger->GetComponent<Button>())
            button->SetInteractable(enabled);
    }
}

void LockInputBase::UpdataShow()
{
    if (displayText)
        displayText->SetText(Entry());
    // Texts past the end of the entry are blanked: after 7 and 2, four texts show "7", "2" and two
    // empty ones.
    for (std::size_t i = 0; i < displayTexts.size(); ++i)
        displayTexts[i]->SetText(i < stringList.size() ? stringList[i] : "");
}

} // namespace lk
