#pragma once

#include "engine/input/Keyboard.h"
#include "engine/ui/controls/Control.h"

namespace lk {

class Text;

// One line that the player types, shown by its `label` Text. Its `placeholder` node is active while it is empty.
// A press starts the edit; Enter, Back or a press elsewhere ends it, before that press does anything else.
class TextField : public Control, public TypingHandler {
public:
    static void Describe(Class<TextField>& c);

    std::string GetText() const { return m_Text; }
    // Fires onValueChanged if that is a change.
    void SetText(std::string text);
    Ref<Text> Label() const { return m_Label; }

    bool IsEditing() const;
    void BeginEdit();
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    Rect TypingArea() const override;

    void Replace(std::size_t first, std::size_t count, std::u32string_view with);
    void Show();
    void PlaceCaret(std::size_t index);

    std::string m_Text;
    Ref<Text> m_Label;
    Ref<Node> m_Placeholder;
    int m_Limit = 0; // in characters; 0 for none

    std::string m_Composition;
    std::size_t m_Caret = 0;
    std::size_t m_FirstShown = 0;
    Ref<Graphic> m_CaretMark;
    Seconds m_BlinkTime{};
};

} // namespace lk
