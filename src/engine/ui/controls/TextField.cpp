/*
 * Edits a UTF-8 string by decoding it, changing it in Replace and encoding it again, so the caret
 * and the limit count characters, not bytes. Typing, Backspace, Delete and SetText go through
 * Replace, which calls Show; Show picks the stretch that fits the label and has PlaceCaret put the
 * caret beside it. Holding the keyboard focus is what counts as editing, and OnFocusLost, not
 * EndEdit, fires the end event.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Text.h"

#include <unicode/uchar.h>

namespace lk {

namespace {

constexpr Seconds kBlinkPeriod = 1s;
constexpr float kCaretWidth = 2;

} // namespace

void TextField::Describe(Class<TextField>& c)
{
    c.Field("text", &TextField::m_Text);
    c.Field("label", &TextField::m_Label);
    c.Field("placeholder", &TextField::m_Placeholder);
    c.Field("limit", &TextField::m_Limit);
    c.Field("on_change", &TextField::onValueChanged);
    c.Field("on_end_edit", &TextField::onEndEdit);
}

void TextField::SetText(std::string text)
{
    Replace(0, std::u32string::npos, Utf8::Decode(text));
}

bool TextField::IsEditing() const
{
    return Keyboard::Focus() == this;
}

void TextField::BeginEdit()
{
    if (IsEditing() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Focus comes before Show, which draws the caret only for the field that has it.
    Keyboard::SetFocus(this);
    m_Caret = Utf8::Length(m_Text);
    Show();
}

void TextField::EndEdit()
{
    if (IsEditing())
        Keyboard::SetFocus(nullptr);
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // Read before BeginEdit changes it: the press that starts an edit leaves the caret at the end,
    // and only later ones place it.
    const bool wasEditing = IsEditing();
    BeginEdit();
    if (!wasEditing || !m_Composition.empty())
        return;

    const float x = event.LocalPoint(m_Label).x;
    m_Caret = m_FirstShown;
    for (const PlacedGlyph& glyph : m_Label->Layout().glyphs) {
        // The caret lands after the last glyph whose middle is left of the press. Glyphs count
        // from the start of the shown stretch, hence the offset.
        if (glyph.cell.Centre().x < x)
            m_Caret = m_FirstShown + glyph.character + 1;
    }
    Show();
}

void TextField::Awake()
{
    if (!m_Label)
        m_Label = GetNode().GetComponentInChildren<Text>();
    m_Label->SetRich(false);
    // Show fits the text by the width of a single line.
    m_Label->SetWraps(false);
    Show();
}

void TextField::Update()
{
    if (!m_CaretMark)
        return;
    m_BlinkTime += Clock::RealDelta();
    // Blinks the component, while PlaceCaret hides the node: at 1.25 seconds the mark shows, at
    // 1.75 it does not.
    m_CaretMark->SetEnabled(std::fmod(m_BlinkTime / kBlinkPeriod, 1.f) < 0.5f);
}

void TextField::OnDisable()
{
    Control::OnDisable();
    EndEdit();
}

void TextField::OnText(std::string_view text)
{
    // Cleared first, or Show would draw the composition beside the text that replaces it.
    m_Composition.clear();
    Replace(m_Caret, 0, Utf8::Decode(text));
}

void TextField::OnComposition(std::string_view text)
{
    m_Composition = text;
    Show();
}

void TextField::OnKey(Key key)
{
    // While it is composing, the keys are the input method's.
    if (!m_Composition.empty())
        return;

    const size_t length = Utf8::Length(m_Text);
    // At the start this equals the caret, so Backspace removes nothing.
    const size_t before = m_Caret > 0 ? m_Caret - 1 : 0;
    switch (key) {
    case Key::Back:
    case Key::Enter:
    case Key::Tab:
        return EndEdit();
    case Key::Backspace:
        return Replace(before, m_Caret - before, {});
    case Key::Delete:
        return Replace(m_Caret, 1, {});
    case Key::Left:
        m_Caret = before;
        break;
    case Key::Right:
        m_Caret = std::min(m_Caret + 1, length);
        break;
    case Key::Home:
        m_Caret = 0;
        break;
    case Key::End:
        m_Caret = length;
        break;
    default:
        return;
    }
    Show();
}

void TextField::OnFocusLost()
{
    // An unfinished composition never entered m_Text, so it is dropped and the event carries only
    // committed text.
    m_Composition.clear();
    Show();
    onEndEdit(m_Text);
}

Rect TextField::TypingArea() const
{
    return PointerTargets::ScreenBounds(&GetNode());
}

void TextField::Replace(size_t first, size_t count, std::u32string_view with)
{
    std::u32string text = Utf8::Decode(m_Text);
    // A start beyond the end would throw, so the caret must stay within the text. A start at the
    // end, as for Delete there, removes nothing.
    text.erase(first, count);

    std::u32string added(with);
    std::erase_if(added, [](char32_t character) { return u_iscntrl(static_cast<UChar32>(character)); });
    if (const auto limit = static_cast<size_t>(m_Limit); limit > 0)
        added = added.substr(0, limit - std::min(limit, text.size()));
    text.insert(first, added);
    m_Caret = first + added.size();

    const std::string before = std::exchange(m_Text, Utf8::Encode(text));
    // The label and caret are up to date before listeners run, so one of them may call SetText.
    Show();
    if (m_Text != before)
        onValueChanged(m_Text);
}

// Shows as much of the text as fits the label, keeping the caret in sight.
void TextField::Show()
{
    if (!m_Label)
        return;

    std::u32string shown = Utf8::Decode(m_Text);
    const std::u32string composed = Utf8::Decode(m_Composition);
    shown.insert(m_Caret, composed);
    if (m_Placeholder)
        m_Placeholder->SetActive(shown.empty());

    // Has a side effect: the label is left holding the stretch that was tested.
    const auto overflows = [&](size_t first, size_t end) {
        m_Label->SetText(Utf8::Encode(std::u32string_view(shown).substr(first, end - first)));
        return first < end && m_Label->PreferredWidth() > m_Label->GetNode().Size().x;
    };
    const size_t caret = IsEditing() ? m_Caret + composed.size() : 0;
    size_t end = caret;
    m_FirstShown = caret;
    // Grows left from the caret first, then right. With room for 5 equal characters out of 12, a
    // caret at 8 shows 3 to 8, and a caret at 2 shows 0 to 5.
    while (m_FirstShown > 0 && !overflows(m_FirstShown - 1, end))
        --m_FirstShown;
    while (end < shown.size() && !overflows(m_FirstShown, end + 1))
        ++end;
    // The last failed test left one character too many in the label, so the final stretch is set
    // again.
    overflows(m_FirstShown, end);

    PlaceCaret(caret - m_FirstShown);
}

void TextField::PlaceCaret(size_t index)
{
    if (!IsEditing()) {
        if (m_CaretMark)
            m_CaretMark->SetActive(false);
        return;
    }
    if (!m_CaretMark) {
        m_CaretMark = Node::Create("Caret", m_Label)->AddComponent<Graphic>();
        m_CaretMark->SetRaycastTarget(false);
    }

    // An empty label has no character to stand beside, so a stand-in is measured.
    const std::string text = m_Label->GetText();
    m_Label->SetText(text.empty() ? " " : text);
    // The caret stands at the right edge of the character before it: index 3 measures character 2,
    // and index 0 takes the left edge of the first.
    const Rect cell = m_Label->CharacterRect(index > 0 ? static_cast<int>(index) - 1 : 0).value_or(Rect{});
    m_Label->SetText(text);

    Node& mark = m_CaretMark->GetNode();
    mark.SetActive(true);
    mark.SetSize({kCaretWidth, cell.Size().y});
    mark.SetLocalPosition({index > 0 ? cell.max.x : cell.min.x, cell.Centre().y, 0});
    m_CaretMark->SetColor(m_Label->GetColor());
    // Restarting the blink keeps the caret visible right after each key or press that moves it.
    m_BlinkTime = {};
}

} // namespace lk
