/*
 * Turns an arrow to its direction, swings it at intervals and, when it is tapped, asks PanelMgr
 * for another room. A tap may first start a chat, and GotoPanel then runs as that chat's callback.
 * Init has to run before SetParent, because InitParent can only return the arrow to the parent
 * that Init has stored.
 */
#include "puzzle/rooms/PanelSwitch.h"

#include "core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

// How a picture that points down is turned, and which way it bobs.
struct Heading {
    float degrees;
    Vec2 bob;
};

Heading HeadingOf(PanelSwitchDirection direction)
{
    // Indexed by the value of PanelSwitchDirection, so both lists must keep the same order. Left
    // has the value 2 and gets 270 degrees and a bob towards negative x.
    static constexpr std::array<Heading, 8> kHeadings{{
        {180, {0, -1}},
        {0, {0, 1}},
        {270, {-1, 0}},
        {90, {1, 0}},
        {135, {1, 1}},
        {225, {-1, 1}},
        {315, {-1, -1}},
        {45, {1, -1}},
    }};
    return kHeadings.at(static_cast<std::size_t>(direction));
}

void PutUnder(Node& arrow, Ref<Node> parent)
{
    arrow.SetParent(parent);
    arrow.SetLocalScale(Vec3(1));
    arrow.SetLocalPosition(Vec3(0));
}

} // namespace

void PanelSwitch::Describe(Class<PanelSwitch>& c)
{
    c.Field("gotoPanelName", &PanelSwitch::gotoPanelName, IdKind::Room);
    c.Field("_button", &PanelSwitch::_button);
    c.Field("m_Direction", &PanelSwitch::m_Direction);
    c.Field("m_ArrowImage", &PanelSwitch::m_ArrowImage);
    c.Field("m_OpenPanelChat", &PanelSwitch::m_OpenPanelChat);
    c.Field("m_IsMove", &PanelSwitch::m_IsMove);
    c.Field("m_TouchTrigger", &PanelSwitch::m_TouchTrigger);
    c.Field("m_IsArrowLayer", &PanelSwitch::m_IsArrowLayer);
    c.Method("OnPanelSwitch", &PanelSwitch::OnPanelSwitch);
    c.Method("GotoPanel", &PanelSwitch::GotoPanel);
}

void PanelSwitch::Init()
{
    initTransform = GetNode().Parent();
}

void PanelSwitch::SetParent()
{
    PutUnder(GetNode(), GameRoot::Instance->m_Arrows);
}

void PanelSwitch::InitParent()
{
    PutUnder(GetNode(), initTransform);
}

void PanelSwitch::Start()
{
    m_ArrowImage->GetNode().SetAngle(HeadingOf(m_Direction).degrees);
    _button->onClick.Add({this, &PanelSwitch::OnPanelSwitch});
}

void PanelSwitch::Update()
{
    m_UntilBob -= Clock::Delta();
    if (m_UntilBob > 0s || !m_IsMove)
        return;

    m_UntilBob = m_MoveTime;
    // The swing lasts two seconds, one out and one back, so the arrow is at rest long before this
    // line reads its position again 30 seconds later. For Left, the peak lies 15 units lower in x.
    m_RestPosition = m_ArrowImage->GetNode().AnchoredPosition();
    const Vec2 peak = m_RestPosition + HeadingOf(m_Direction).bob * m_MoveDistance;
    m_Bob = tween::MoveAnchored(m_ArrowImage, peak, 1s).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

void PanelSwitch::OnEnable()
{
    m_UntilBob = m_MoveTime;
}

void PanelSwitch::OnDisable()
{
    Log::i("PanelSwitch", Name() + " stops bobbing");
    // A swing cut off halfway must be undone, or the next one would take the displaced point for
    // its rest position.
    if (m_Bob.IsActive()) {
        m_Bob.Kill();
        m_ArrowImage->GetNode().SetAnchoredPosition(m_RestPosition);
    }
}

void PanelSwitch::OnPanelSwitch()
{
    if (PanelMgr::IsSwitching())
        return;

    SoundManager::PlayEffect(SoundName::TouchButton);
    if (m_OpenPanelChat.IsDue())
        Window_Chat::StartChatThen(m_OpenPanelChat.m_OpenChatTips.m_ChatID, {this, &PanelSwitch::GotoPanel});
    else
        GotoPanel();
}

void PanelSwitch::GotoPanel()
{
    // Without a room name the arrow opens nothing, but the trigger still runs.
    if (!gotoPanelName.empty())
        PanelMgr::OpenPanel(gotoPanelName);
    m_TouchTrigger();
}

} // namespace lk
