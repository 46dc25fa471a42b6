#pragma once

#include "scene/ComponentBase.h"
#include "scene/records/OpenPanelChat.h"

namespace lk {

struct PopTouchScale {
    static void Describe(Class<PopTouchScale>& c);

    bool m_IsScale = false;
    Vec2 m_ScalePosition{-100, -100};
    Vec2 m_ScaleSize{2, 2};
    Ref<Node> m_ScaleButton;
};

// Keeps a pop open from when one operation is done until another is.
struct ClosePopRestrict {
    static void Describe(Class<ClosePopRestrict>& c);

    std::string m_RestrictTrue;
    std::string m_RestrictFalse;
    ChatTips m_RestrictCompletesFailedChatTips;
    EventTrigger m_RestrictCompletesFailCall;
};

// A pop-up in the game view: a close-up, a bag item's big view or a lock. While open it lies on the pop layer.
class PopBase : public ComponentBase {
public:
    enum class PopType { PopNone, PopItem };

    static void Describe(Class<PopBase>& c);

    // Remembers the parent that the pop returns to when it closes.
    virtual void Init(std::span<const std::string> parameters = {});
    virtual void Btn_Open();
    virtual void Btn_Close();
    // False once every precondition is done.
    virtual bool CanOpen() const;
    virtual void OnOpen();
    virtual void OnClose();
    // Zooms in, or out again.
    virtual void Btn_TouchScale();

    // Btn_Open without the click.
    void OpenPop();
    void InitTipsPrefabsBase() const;
    // A pop that the end of the game leaves open never closes, so what it would say on closing is owed instead.
    void OweClosingChats() const;
    void CloseLookDetails() const;
    bool GetIsScale() const { return m_PopTouchScale.m_IsScale; }
    // Ends a zoom at once.
    void ResetZoom();
    // True when the pop may close; otherwise it tells the player why not.
    bool IsClosePopRestrict() const;

    Ref<Node> initTransform;
    PopType m_PopType = PopType::PopNone;
    bool isShowMask = true;
    std::vector<std::string> m_Precondition;
    std::string openSoundName;
    std::string openPopSoundName;
    Seconds m_OpenPlaySoundDelayed{0};
    Event<> m_OpenCall;
    Event<> m_CloseCall;
    Action OnCloseCall;
    std::vector<lk::OpenPanelChat> m_OpenPanelChat;
    std::vector<lk::OpenPanelChat> m_ClosePanelChat;
    ClosePopRestrict m_ClosePopRestrict;
    bool m_IsCloseConceal = true;
    PopTouchScale m_PopTouchScale;
    Event<> m_PopTouchScaleBig;
    Event<> m_PopTouchScaleSmall;
    Event<> m_AssignCall;

private:
    void OpenPanelChat();
    void ClosePanelChat();
    void SetZoomed(bool zoomed);

    Tween m_Zoom;
};

} // namespace lk
