#pragma once

#include "scene/GameBase.h"

namespace lk {

class CameraFilter;
class CanvasGroup;
class Image;
class LookDetails;
class MindVision;
class MissionBase;
class ShieldFilter;

// The root of the game view: its camera and filters, and the layers of rooms, pops, arrows and cut-scenes.
class GameRoot : public GameBase {
public:
    // How strongly the shield shows while an evil wall stands.
    static constexpr float kEvilWallShield = 0.08f;

    static void Describe(Class<GameRoot>& c);

    static inline Ref<GameRoot> Instance;

    // Replaces the chapter object; none when the chapter has no template.
    Ref<MissionBase> CreateMission(int chapter);
    // Undoes what a chapter that was left in mid-scene may have left behind: blockers, filters, mist, cut-scenes.
    void ResetView();

    void DoShake(Seconds duration, Action action = {}) const;
    // Closes the details tooltip, or else the top special pop, or else the top pop.
    void Btn_ClosePop() const;

    void ShowMistImage(Seconds time) const;
    void HideMistImage(Seconds time) const;
    void ShowShield(float value, Seconds time, Action action = {}) const;
    void HideShiled() const;
    static void SetGray(bool on);
    static void SetShake(bool on);

    Ref<Node> camera;
    Ref<Node> m_ChapterPanel;
    Ref<Node> popParent;
    Ref<CanvasGroup> popMask;
    Ref<Node> popCloseBtn;
    Ref<Node> m_GameTouchGo;
    Ref<ShieldFilter> m_Shield;
    Ref<CameraFilter> m_NewGlitch3;
    Ref<CameraFilter> m_Gray;
    Ref<CameraFilter> m_Light_Water;
    Ref<MindVision> m_MindVision;
    bool m_IsMindVision = false;
    Ref<Node> tipPopParent;
    Ref<LookDetails> m_CurrLookDetails;
    Ref<Node> cgParent;
    Ref<Node> m_Arrows;
    Ref<Image> m_MistImage;

private:
    void Awake() override { Instance = this; }
};

} // namespace lk
