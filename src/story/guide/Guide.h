#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "scene/GameBase.h"
#include "story/guide/GuideDirection.h"

namespace lk {

class Material;
class Text;

// The tutorial's overlay. A strong step dims the screen and lets only a tap on its target through; a weak hint
// only points.
class Guide : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<Guide>& c);

    static inline Ref<Guide> Instance;

    void Init();

    // A strong step. One whose id is a done flag already is finished at once.
    void InitClick(const std::string& stepId, const std::string& titleId, Ref<Node> target, Action finished,
                   GuideDirection direction);
    void ShowWeakGuide(const std::string& stepId, GuideDirection direction);
    void HideWeakGuide();

    void End();
    void Complete();
    void BreakAppare() { SetActive(false); }

    // What the finger points at; none while the overlay is hidden.
    Ref<Node> Target() const { return GetNode().IsActive() ? m_Target : nullptr; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override { Instance = this; }

    void SetWeak(bool weak);
    void PointAt(Ref<Node> target, GuideDirection direction);
    Vec2 PoseFinger(GuideDirection direction) const;
    void StopFinger() const;
    void ShowTitle(const std::string& titleId) const;
    void PlaceSkipButton() const;
    Ref<Node> MarkedAtOrAbove(Ref<Node> node) const;

    Ref<Node> m_FingerTrans;
    Ref<Node> mPos;
    Ref<Text> m_text;
    Ref<Node> m_TitlePlate;
    Ref<Node> m_SkipButton;
    int m_FingerExcursion = 50;
    int m_Excursion = 10;

    Ref<Node> m_Trans;
    std::shared_ptr<Material> m_Material;
    Ref<Node> m_Target;
    float m_TargetRadius = 100;
    Vec2 m_TargetPos{65, 0};
    Action m_FinishCallBack;
    std::string m_GuideName;
    Sequence m_Seq;
    bool m_IsWeak = false;
};

} // namespace lk
