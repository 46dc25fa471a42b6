#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// The phone's own modal dialogs: an alert with one or two buttons, or a spinner that only its owner can close.
class SystemDialog : public Component {
public:
    static void Describe(Class<SystemDialog>& c);

    static Ref<SystemDialog> OpenLoading();
    static Ref<SystemDialog> OpenAlert(std::string_view buttonOne, std::string_view buttonTwo);

    // An empty one takes no room.
    void SetTexts(std::string_view title, std::string_view message);
    void Close();

    Callback<int> onAnswer; // 1 or 2

private:
    void Awake() override;
    void Update() override;
    void Btn_Answer(int button);

    Ref<Text> m_Title;
    Ref<Text> m_Message;
    std::vector<Ref<Text>> m_Captions; // each a child of its button
    Ref<Node> m_Spinner;
};

} // namespace lk
