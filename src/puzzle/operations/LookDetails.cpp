/*
 * Shows the tooltip by moving it from its place in the room to the shared tip parent, and hides it
 * by moving it back. m_IsShow tells which of the two holds, and GameRoot points to this object
 * while the text is up.
 */
#include "puzzle/operations/LookDetails.h"

#include "core/extensions/UiExtensions.h"
#include "engine/scene/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "scene/GameRoot.h"

namespace lk {
namespace {

constexpr Seconds kFadeTime = 300ms;

} // namespace

void LookDetails::Describe(Class<LookDetails>& c)
{
    c.Field("m_TextId", &LookDetails::m_TextId, IdKind::Text);
    c.Field("_button", &LookDetails::_button);
    c.Field("m_blackImage", &LookDetails::m_blackImage);
    c.Field("m_MaskImage", &LookDetails::m_MaskImage);
    c.Field("m_Text", &LookDetails::m_Text);
    c.Field("m_tippopTrans", &LookDetails::m_tippopTrans);
    c.Method("BtnShowText", &LookDetails::BtnShowText);
    c.Method("BtnHideText", &LookDetails::BtnHideText);
}

void LookDetails::Init()
{
    // The home parent also serves as the mark that Init has run. A second run would add the button
    // handlers twice.
    if (m_InitMaskTransformparent)
        return;

    m_InitMaskTransformparent = m_tippopTrans->Parent();
    _button->onClick.Add({this, &LookDetails::BtnShowText});
    m_blackImage->GetComponent<Button>()->onClick.Add({this, &LookDetails::BtnHideText});
    m_Text->SetFontSize(m_FontSize);
    Extension::SetText(m_Text, m_TextId);
    Node& panel = m_MaskImage->GetNode();
    // As wide as the design screen; the height stays as the scene has it.
    panel.SetSize({Screen::kDesignSize.x, panel.Size().y});
    m_tippopTrans->SetActive(false);
}

void LookDetails::BtnShowText()
{
    // The same button also closes the text.
    if (m_IsShow)
        return BtnHideText();

    // A call may come before Start. Init must run before SetParent below, or it would record the
    // tip parent as the home.
    Init();
    m_IsShow = true;
    GameRoot::Instance->m_CurrLookDetails = this;
    m_tippopTrans->SetParent(GameRoot::Instance->tipPopParent);
    m_MaskImage->GetNode().SetAnchoredPosition({0, 0});
    Extension::Show(m_MaskImage, kFadeTime);
    m_tippopTrans->SetActive(true);
}

void LookDetails::BtnHideText()
{
    // Clears the flag and tests its old value in one step, so hiding twice does nothing, and
    // GameRoot's pointer is left alone if this text was not up.
    if (!std::exchange(m_IsShow, false))
        return;

    GameRoot::Instance->m_CurrLookDetails = nullptr;
    m_tippopTrans->SetParent(m_InitMaskTransformparent);
    m_tippopTrans->SetActive(false);
    Extension::Hide(m_MaskImage, kFadeTime);
}

void LookDetails::OnDestroy()
{
    // While it shows, the tooltip lies outside the room and would stay behind.
    if (m_IsShow && m_tippopTrans)
        m_tippopTrans->Destroy();
}

} // namespace lk
