#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace lk {

class AnimBase;
class Camera;
class Canvas;
class Guide;
class Image;
class Text;
class UITopFloatText;

// The root of the overlay above the game view: the window layers, the toast, the banners and the touch effect.
class UIRoot : public Component {
public:
    static void Describe(Class<UIRoot>& c);

    static inline Ref<UIRoot> Instance;

    void Init();

    // The point of the node's own space that lies under a screen point, seen through the overlay's camera.
    Vec2 ScreenToLocal(Ref<Node> node, Vec2 screen) const;

    // The toast takes a finished text. Without `restart` only the text of a running toast changes.
    void ShowFloatingText(const std::string& text, bool restart = true);
    void ShowTop(const std::string& textId) const;
    // A banner of words already in the player's language, such as a text with its numbers filled in.
    void ShowTopWords(const std::string& words) const;
    // The remark and the room's name share the place under the HUD: while the name is up, the remark goes below it.
    // Over the open phone it keeps its own place.
    void PlaceTopBanner() const;
    void ShowMidText(const std::string& textId) const;
    void CloseMidText() const;

    void ShowClickEffect() const;
    void ShowGuideClickEffect(Vec2 position) const;

    // The room-name banner. The action does not run when the banner is tapped away or hidden.
    void ShowMapName(const std::string& name, Action action = {});
    void BtnMapName();
    void HideMapName();

    // Task banners show one at a time, in the order they came.
    void ShowTask(const std::string& title);
    void Btn_Task();
    void ShowAchievementComplete();

    // Takes away what a chapter was telling the player: the middle text, the room banner and the task banners.
    void ClearMessages();

    static void Vibrate();
    void RefreshLanguage() const;

    Ref<Canvas> m_Canvas;
    Ref<Node> Camera;
    Ref<lk::Camera> m_EffectCamera;
    std::vector<Ref<Node>> m_WindowPanels;
    Ref<Node> m_UITouchGo;
    Ref<Guide> m_Guide;
    // What pointer movement is divided by to get canvas units.
    float m_screenMovescale = 1;
    bool m_IsShowMoveName = false;
    bool isShowTask = false;

private:
    void Awake() override { Instance = this; }
    void Update() override;

    void SetMidTextShown(bool shown) const;
    void ShowFirstTask();
    void FitTaskRibbon();
    void EndTask();

    Ref<UITopFloatText> topTopFloatText;

    Ref<Image> m_FloatingBg;
    Ref<Text> m_FloatingText;
    Tween m_FloatingTweener;

    Ref<Image> m_MidTextBg;
    Ref<Text> m_MidText;
    Ref<Image> m_MidTextClose;

    Ref<Node> m_ClickEffectTrans;
    Tween m_ClickTweener;
    Ref<Node> m_GuideClickEffectTrans;
    Tween m_GuideClickTweener;

    Ref<AnimBase> m_MapNameAnim;
    Ref<Text> m_MapText;
    Ref<Text> m_TeskText;
    Ref<Image> m_MapBg;
    // What the room's name stands on, and how far it reaches past m_MapBg with the task's line.
    Ref<Node> m_MapPlate;
    std::optional<Vec2> m_MapPlateDelta;
    Ref<Image> m_TouchMapBg;
    Tween m_MapDismissal;

    Ref<AnimBase> m_TaskAnim;
    Ref<Image> m_TaskBgImage;
    Ref<Text> m_TaskTitleText;
    // The ribbon's and its words' sizes for one line.
    std::optional<std::pair<Vec2, Vec2>> m_TaskRibbonSize;
    std::deque<std::string> m_TaskList;
    bool m_IsDismissingTask = false;
};

} // namespace lk
