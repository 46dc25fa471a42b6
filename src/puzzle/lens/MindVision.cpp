/*
 * Runs the lens from reveal to close. Revealing empties the lens, then lets the matching items
 * under a room or pop move into the item layer; hiding closes what that layer holds. A drag ends
 * in MoveTo, which shifts the lens, holds its layers still and tells the effect material the new
 * position. Closing also clears the mode flag in GameRoot, which hiding leaves as it is.
 */
#include "puzzle/lens/MindVision.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "shell/SoundManager.h"

namespace lk {

void MindVision::Describe(Class<MindVision>& c)
{
    c.Field("m_ItemParent", &MindVision::m_ItemParent);
    c.Field("m_EffectImage", &MindVision::m_EffectImage);
    c.Field("m_Min", &MindVision::m_Min);
    c.Field("m_Max", &MindVision::m_Max);
    c.Method("BtnCloseVision", &MindVision::BtnCloseVision);
    c.Method("CloseMindVision", &MindVision::CloseMindVision);
}

void MindVision::Init()
{
    // Every reveal comes through here, but only the first position counts as home, since later the
    // lens may stand where it was dragged.
    if (std::exchange(m_Init, true))
        return;
    m_InitVisionPostint = GetNode().AnchoredPosition();
    // The step is zero here, so no layer shifts; the call gives the material its first position.
    MoveTo(m_InitVisionPostint);
}

void MindVision::ShowPanelMindVision()
{
    Reveal(PanelMgr::openedPanelBase, MindVisionItem::MindVisionType::MVTypePanel);
}

void MindVision::ShowPopMindVision()
{
    ShowPopMindVision(nullptr);
}

void MindVision::ShowPopMindVision(Ref<PopBase> pop)
{
    Reveal(pop ? pop : PopMgr::GetLasePopBase(), MindVisionItem::MindVisionType::MVTypePop);
}

void MindVision::Reveal(Ref<Node> root, MindVisionItem::MindVisionType type)
{
    if (!GameRoot::Instance->m_IsMindVision)
        return;
    // Done before the root is tested, so a missing room or pop leaves the lens hidden instead of
    // showing the previous items.
    HideMindVision();
    if (!root)
        return;

    Init();
    SetActive(true);
    m_EffectImage->SetActive(true);
    for (const Ref<MindVisionItem>& item : root->GetComponentsInChildren<MindVisionItem>(Search::IncludeInactive)) {
        if (item->m_MindVisionType == type)
            item->Init();
    }
}

void MindVision::HideMindVision()
{
    m_EffectImage->SetActive(false);
    SetActive(false);
    m_Firstpoint.reset();
    for (const auto& item : m_ItemParent->GetComponentsInChildren<MindVisionItem>(Search::IncludeInactive))
        item->Close();
}

void MindVision::CloseMindVision()
{
    GameRoot::Instance->m_IsMindVision = false;
    HideMindVision();
    ResetPoint();
}

void MindVision::BtnCloseVision()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    CloseMindVision();
}

void MindVision::ResetPoint()
{
    // Until the first reveal no home has been recorded, and the lens must stay where the scene put
    // it.
    if (m_Init)
        MoveTo(m_InitVisionPostint);
}

void MindVision::Update()
{
    if (!Input::PointerHeld())
        return m_Firstpoint.reset();

    const Vec2 finger = Input::PointerPosition();
    // A new press only records the finger, so the lens does not jump to it. With m_Max.x at 320, a
    // lens at x 310 dragged 30 to the right stops at 320.
    if (m_Firstpoint && *m_Firstpoint != finger && !Input::PointerPressed())
        MoveTo(glm::clamp(GetNode().AnchoredPosition() + finger - *m_Firstpoint, m_Min, m_Max));
    m_Firstpoint = finger;
}

void MindVision::OnBeginDrag(const PointerEvent&)
{
    Log::i("==OnBeginDrag");
}

void MindVision::MoveTo(Vec2 position)
{
    // What the lens shows, and the shade around it, stay still on the screen.
    const Vec2 step = position - GetNode().AnchoredPosition();
    GetNode().SetAnchoredPosition(position);
    // A layer under the lens is carried along with it, so a lens step of 10 is cancelled by moving
    // the layer by -10. A layer that lies elsewhere is not carried and needs no correction.
    for (const Ref<Node>& layer : {m_ItemParent, Ref<Node>(m_EffectImage)}) {
        if (layer->IsUnder(this))
            layer->SetAnchoredPosition(layer->AnchoredPosition() - step);
    }
    if (const auto& material = m_EffectImage->GetMaterial())
        material->SetVector("_Pos", {position, 0, 0});
}

} // namespace lk
