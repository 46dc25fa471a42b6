#pragma once

#include "engine/tween/Tween.h"
#include "scene/GameBase.h"
#include "scene/records/OpenPanelChat.h"

namespace lk {

class Button;
class Image;

enum class PanelSwitchDirection {
    PanelSwitchDirectionUp,
    PanelSwitchDirectionDown,
    PanelSwitchDirectionLeft,
    PanelSwitchDirectionRight,
    PanelSwitchDirectionRightUp,
    PanelSwitchDirectionLeftUp,
    PanelSwitchDirectionLeftDown,
    PanelSwitchDirectionRightDown,
};

// An arrow that leads to a neighbouring room, and bobs now and then to be noticed.
class PanelSwitch : public GameBase {
public:
    static void Describe(Class<PanelSwitch>& c);

    // Remembers its place in the room, moves to the arrow layer, and goes back.
    void Init();
    void SetParent();
    void InitParent();

    // A tap: plays the parting chat, if one is due, and then leaves.
    void OnPanelSwitch();
    void GotoPanel();

    std::string gotoPanelName;
    bool m_IsArrowLayer = true;

private:
    static constexpr float m_MoveDistance = 15;
    static constexpr Seconds m_MoveTime = 30s;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _button;
    PanelSwitchDirection m_Direction = PanelSwitchDirection::PanelSwitchDirectionDown;
    Ref<Image> m_ArrowImage;
    OpenPanelChat m_OpenPanelChat;
    bool m_IsMove = true;
    EventTrigger m_TouchTrigger;

    Ref<Node> initTransform;
    Vec2 m_RestPosition{};
    Seconds m_UntilBob = m_MoveTime;
    Tween m_Bob;
};

} // namespace lk
