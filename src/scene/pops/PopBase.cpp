/*
 * Runs the life of a pop: the opening request, the chats on opening and closing, the zoom, and the
 * way back to its place on closing. Requests go out to PopMgr or SpecialItemPopMgr, while OnOpen
 * and OnClose hold what the pop itself does at those moments. Init must run while the pop still
 * hangs under its own parent, because OnClose puts it back there. An OpenSaveComponent on the same
 * node records that the pop has been seen.
 */
#include "scene/pops/PopBase.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/operations/LookDetails.h"
#include "puzzle/operations/OpenSaveComponent.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "scene/pops/SpecialItemPopMgr.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hints/TipsPrefabsBase.h"
#include "story/hud/Window_Main.h"

namespace lk {

namespace {

constexpr Seconds kZoomTime = 300ms;

} // namespace

void PopTouchScale::Describe(Class<PopTouchScale>& c)
{
    c.Field("m_IsScale", &PopTouchScale::m_IsScale);
    c.Field("m_ScalePosition", &PopTouchScale::m_ScalePosition);
    c.Field("m_ScaleSize", &PopTouchScale::m_ScaleSize);
    c.Field("m_ScaleButton", &PopTouchScale::m_ScaleButton);
}

void ClosePopRestrict::Describe(Class<ClosePopRestrict>& c)
{
    c.Field("m_RestrictTrue", &ClosePopRestrict::m_RestrictTrue);
    c.Field("m_RestrictFalse", &ClosePopRestrict::m_RestrictFalse);
    c.Field("m_RestrictCompletesFailedChatTips", &ClosePopRestrict::m_RestrictCompletesFailedChatTips);
    c.Field("m_RestrictCompletesFailCall", &ClosePopRestrict::m_RestrictCompletesFailCall);
}

void PopBase::Describe(Class<PopBase>& c)
{
    c.Field("m_PopType", &PopBase::m_PopType);
    c.Field("isShowMask", &PopBase::isShowMask);
    c.Field("m_Precondition", &PopBase::m_Precondition);
    c.Field("openSoundName", &PopBase::openSoundName, IdKind::Sound);
    c.Field("openPopSoundName", &PopBase::openPopSoundName, IdKind::Sound);
    c.Field("m_OpenPlaySoundDelayed", &PopBase::m_OpenPlaySoundDelayed);
    c.Field("m_OpenCall", &PopBase::m_OpenCall);
    c.Field("m_CloseCall", &PopBase::m_CloseCall);
    c.Field("m_OpenPanelChat", &PopBase::m_OpenPanelChat);
    c.Field("m_ClosePanelChat", &PopBase::m_ClosePanelChat);
    c.Field("m_ClosePopRestrict", &PopBase::m_ClosePopRestrict);
    c.Field("m_IsCloseConceal", &PopBase::m_IsCloseConceal);
    c.Field("m_PopTouchScale", &PopBase::m_PopTouchScale);
    c.Field("m_PopTouchScaleBig", &PopBase::m_PopTouchScaleBig);
    c.Field("m_PopTouchScaleSmall", &PopBase::m_PopTouchScaleSmall);
    c.Field("m_AssignCall", &PopBase::m_AssignCall);

    c.Method("Btn_Open", &PopBase::Btn_Open);
    c.Method("Btn_Close", &PopBase::Btn_Close);
    c.Method("Btn_TouchScale", &PopBase::Btn_TouchScale);
    c.Method("OpenPop", &PopBase::OpenPop);
    c.Method("InitTipsPrefabsBase", &PopBase::InitTipsPrefabsBase);
    c.Method("CloseLookDetails", &PopBase::CloseLookDetails);
}

void PopBase::Init(std::span<const std::string>)
{
    initTransform = GetNode().Parent();
}

void PopBase::Btn_Open()
{
    SoundManager::ClickEffect();
    OpenPop();
}

void PopBase::OpenPop()
{
    // CanOpen decides here just whether the skip and reset buttons are hidden; the request goes to
    // PopMgr either way.
    if (CanOpen() && Window_Main::m_Instance)
        Window_Main::m_Instance->HideSkipGameReset();
    PopMgr::OpenPop(this);
    m_OpenCall();
    GameRoot::Instance->m_MindVision->ShowPopMindVision(this);
}

void PopBase::Btn_Close()
{
    // Two managers keep open pops, so the close has to go to the one that holds this pop.
    if (SpecialItemPopMgr::Holds(this))
        SpecialItemPopMgr::ClosePop(this);
    else
        PopMgr::ClosePop(this);
}

// A pop is refused once all its preconditions are done: with A done and B not, it may open, and
// with both done it may not. The empty list needs its own test, since all_of is true for it and
// would refuse the pop. m_IsMoreClue overrides the list.
bool PopBase::CanOpen() const
{
    return GameDataMgr::m_IsMoreClue || m_Precondition.empty()
           || !std::ranges::all_of(m_Precondition, GameDataMgr::IsDo);
}

void PopBase::OnOpen()
{
    OpenPanelChat();
}

void PopBase::OnClose()
{
    if (m_IsCloseConceal) {
        Node& node = GetNode();
        // A zoom still running would go on writing scale and position over the values set below.
        m_Zoom.Kill();
        node.SetActive(false);
        // Scale and position are set after the change of parent, as they are relative to it.
        node.SetParent(initTransform);
        node.SetLocalScale(Vec3(1));
        node.SetLocalPosition(Vec3(0));
    }
    CloseLookDetails();
    CloseMindVision();
    ClosePanelChat();
    if (const auto openSave = GetComponent<OpenSaveComponent>())
        openSave->DoOpen();
}

// A pop is seen once what it says on opening has been said, so that a quit in the middle of that brings both back
// at the next opening. Closing it counts as seeing it too.
void PopBase::OpenPanelChat()
{
    const auto openSave = GetComponent<OpenSaveComponent>();
    // Found before any chat plays, so that playing one cannot change which chat carries the mark.
    const auto due = std::ranges::find_if(m_OpenPanelChat, &lk::OpenPanelChat::IsDue);
    // With nothing left to say, the pop counts as seen at once.
    if (openSave && due == m_OpenPanelChat.end())
        openSave->DoOpen();
    for (auto chat = m_OpenPanelChat.begin(); chat != m_OpenPanelChat.end(); ++chat) {
        Action seen;
        if (openSave && chat == due)
            seen = {openSave, [openSave] { openSave->DoOpen(); }};
        // Every chat is played, but just the first due one gets a callback that marks the pop as
        // seen; the others get an empty one.
        chat->Play(this, seen, ChatOwing::LeftToOpener);
    }
}

// A bag pop is gone by the time its closing chat ends, but what the chat's event calls may not be.
void PopBase::ClosePanelChat()
{
    for (const auto& chat : m_ClosePanelChat)
        chat.Play(GameRoot::Instance);
}

// Plays nothing: closing chats that are still due are noted with Window_Chat as owed, with their
// own save type.
void PopBase::OweClosingChats() const
{
    for (const auto& chat : m_ClosePanelChat) {
        if (chat.IsDue())
            Window_Chat::OweChat(chat.m_OpenChatTips.m_ChatID, chat.m_OpenChatTips.m_ChatSave);
    }
}

void PopBase::InitTipsPrefabsBase() const
{
    TipsPrefabsBase::InitAll(&GetNode());
}

void PopBase::CloseLookDetails() const
{
    // Tooltips on inactive nodes are included, so that none is left open in a part of the pop that
    // is hidden.
    for (const auto& details : GetNode().GetComponentsInChildren<LookDetails>(Search::IncludeInactive))
        details->BtnHideText();
}

// The state flips before the movement starts, so a tap halfway through zooming in turns back at
// once. SetZoomed kills the first sequence, and its arrival event does not fire. Scale and
// position move together over the same 300 ms.
void PopBase::Btn_TouchScale()
{
    const bool zoomIn = !GetIsScale();
    SetZoomed(zoomIn);
    const Event<>& arrived = zoomIn ? m_PopTouchScaleBig : m_PopTouchScaleSmall;
    m_Zoom = Sequence(this)
                 .Append(tween::Scale(this, zoomIn ? Vec3(m_PopTouchScale.m_ScaleSize, 0) : Vec3(1), kZoomTime))
                 .Join(tween::MoveAnchored(this, zoomIn ? m_PopTouchScale.m_ScalePosition : Vec2(0), kZoomTime))
                 .OnComplete({this, [&arrived] { arrived(); }});
}

void PopBase::ResetZoom()
{
    // The qualified name runs this class's version even if a derived pop overrides it. Complete
    // then jumps to the end, so the zoom out takes no time and its arrival event still fires. A
    // zoom out already under way is finished in the same way.
    if (GetIsScale())
        PopBase::Btn_TouchScale();
    m_Zoom.Complete();
}

void PopBase::SetZoomed(bool zoomed)
{
    m_Zoom.Kill();
    m_PopTouchScale.m_IsScale = zoomed;
    // The button is hidden while the pop is zoomed in, and not every pop has one.
    if (m_PopTouchScale.m_ScaleButton)
        m_PopTouchScale.m_ScaleButton->SetActive(!zoomed);
}

// Despite its name, it gives false while the restriction is in force, that is when m_RestrictTrue
// is done and m_RestrictFalse is not. Asking has an effect in that case: the failure chat is shown
// and the failure event fires, so it should be asked once for each attempt to close.
bool PopBase::IsClosePopRestrict() const
{
    const ClosePopRestrict& rule = m_ClosePopRestrict;
    if (!GameDataMgr::IsDo(rule.m_RestrictTrue) || GameDataMgr::IsDo(rule.m_RestrictFalse))
        return true;
    rule.m_RestrictCompletesFailedChatTips.Show();
    rule.m_RestrictCompletesFailCall();
    return false;
}

} // namespace lk
