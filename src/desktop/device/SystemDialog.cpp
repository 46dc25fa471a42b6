/*
 * Opens an overlay, finds the SystemDialog on it and fills in its texts. Loading dialogs and
 * alerts share the class: the one turns its spinner in Update, the other ends in Btn_Answer, which
 * closes it and reports the button's number.
 */
#include "desktop/device/SystemDialog.h"

#include "desktop/Overlay.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

namespace {

constexpr float kSpinDegreesPerSecond = -300;

// The holder is what disappears when the words are empty: the whole button for a caption, the text
// itself for a title or message.
void Fill(Ref<Text> text, Ref<Node> holder, std::string_view words)
{
    text->SetText(std::string(words));
    holder->SetActive(!words.empty());
}

} // namespace

void SystemDialog::Describe(Class<SystemDialog>& c)
{
    c.Field("m_Title", &SystemDialog::m_Title);
    c.Field("m_Message", &SystemDialog::m_Message);
    c.Field("m_Captions", &SystemDialog::m_Captions);
    c.Field("m_Spinner", &SystemDialog::m_Spinner);
    c.Method("Btn_Answer", &SystemDialog::Btn_Answer);
}

Ref<SystemDialog> SystemDialog::OpenLoading()
{
    return OpenOverlay("LoadingDialog")->GetComponent<SystemDialog>();
}

Ref<SystemDialog> SystemDialog::OpenAlert(std::string_view buttonOne, std::string_view buttonTwo)
{
    const Ref<SystemDialog> alert = OpenOverlay("Alert")->GetComponent<SystemDialog>();
    // at() throws if the overlay has fewer than two captions, so both must be there even for an
    // alert with one button.
    const Ref<Text> one = alert->m_Captions.at(0);
    const Ref<Text> two = alert->m_Captions.at(1);
    // Without any button the player could never go on.
    Fill(one, one->GetNode().Parent(), buttonOne.empty() && buttonTwo.empty() ? "OK" : buttonOne);
    Fill(two, two->GetNode().Parent(), buttonTwo);
    return alert;
}

void SystemDialog::SetTexts(std::string_view title, std::string_view message)
{
    Fill(m_Title, m_Title, title);
    Fill(m_Message, m_Message, message);
}

void SystemDialog::Close()
{
    SetActive(false);
    GetNode().Destroy();
}

void SystemDialog::Awake()
{
    // Whatever had the keyboard focus loses it when a dialog appears.
    Keyboard::SetFocus(nullptr);
}

void SystemDialog::Update()
{
    // Real time keeps the spinner turning at its own speed whatever the game's time scale. A frame
    // of 0.02 seconds turns it by -6 degrees.
    if (m_Spinner)
        m_Spinner->SetAngle(m_Spinner->Angle() + kSpinDegreesPerSecond * Clock::RealDelta().count());
}

void SystemDialog::Btn_Answer(int button)
{
    // Closed before the answer goes out, so a callback that opens another dialog finds this one
    // gone.
    Close();
    onAnswer(button);
}

} // namespace lk
