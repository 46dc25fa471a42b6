/*
 * Builds the chapter object, puts the view back in order between chapters, and drives the camera
 * filters, the mist and the close button. Static helpers reach the view through Instance, which
 * Awake sets, so none may run before the root has woken. The chapter object lives under
 * m_ChapterPanel, cut-scenes under cgParent and pops under popParent, and ResetView empties the
 * last two but leaves the chapter alone.
 */
#include "scene/GameRoot.h"

#include "core/extensions/SceneExtensions.h"
#include "core/extensions/UiExtensions.h"
#include "data/assets/ABMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/render/CameraFilter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/operations/LookDetails.h"
#include "puzzle/rooms/MissionBase.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "scene/pops/SpecialItemPopMgr.h"
#include "shell/SoundManager.h"
#include "ui/UIRoot.h"
#include "ui/curtains/GameTransition.h"

namespace lk {

// m_IsMindVision and m_CurrLookDetails are not bound, as they change during play and do not come
// from scene data.
void GameRoot::Describe(Class<GameRoot>& c)
{
    c.Field("camera", &GameRoot::camera);
    c.Field("m_ChapterPanel", &GameRoot::m_ChapterPanel);
    c.Field("popParent", &GameRoot::popParent);
    c.Field("popMask", &GameRoot::popMask);
    c.Field("popCloseBtn", &GameRoot::popCloseBtn);
    c.Field("m_GameTouchGo", &GameRoot::m_GameTouchGo);
    c.Field("m_Shield", &GameRoot::m_Shield);
    c.Field("m_NewGlitch3", &GameRoot::m_NewGlitch3);
    c.Field("m_Gray", &GameRoot::m_Gray);
    c.Field("m_Light_Water", &GameRoot::m_Light_Water);
    c.Field("m_MindVision", &GameRoot::m_MindVision);
    c.Field("tipPopParent", &GameRoot::tipPopParent);
    c.Field("cgParent", &GameRoot::cgParent);
    c.Field("m_Arrows", &GameRoot::m_Arrows);
    c.Field("m_MistImage", &GameRoot::m_MistImage);

    c.Method("Btn_ClosePop", &GameRoot::Btn_ClosePop);
    c.Method("ShowMistImage", &GameRoot::ShowMistImage);
    c.Method("HideMistImage", &GameRoot::HideMistImage);
    c.Method("HideShiled", &GameRoot::HideShiled);
    // GameBase registers the same name with an int parameter; this one takes a bool.
    c.Method("SetShake", [](GameRoot&, bool on) { SetShake(on); });
}

// The old chapter is removed before the new template is loaded, so a chapter without a template
// leaves the panel empty. Chapter 3 loads "Mission3", and the load finishes before the call
// returns.
Ref<MissionBase> GameRoot::CreateMission(int chapter)
{
    EngineExtensions::RemoveAllChild(m_ChapterPanel, {}, true);
    const auto prefab = ABMgr::LoadAsset<Prefab>("prefabs", fmt::format("Mission{}", chapter));
    return prefab ? prefab->Instantiate(m_ChapterPanel.Get())->GetComponent<MissionBase>() : nullptr;
}

// Needs both GameRoot::Instance and UIRoot::Instance. The touch setters work on the blockers
// directly and leave the hold counts of TouchBlock as they are; those are cleared by
// TouchBlock::ReleaseAll.
void GameRoot::ResetView()
{
    SetCanTouch(true);
    SetCanUITouch(true);
    GameTransition::Hide({}, 0s);

    m_Arrows->SetActive(true);
    Extension::Visiable(popCloseBtn->GetComponent<Image>());
    RemoveAllChild(cgParent);
    RemoveAllChild(tipPopParent);
    EngineExtensions::RemoveAllChild(popParent, popMask);

    StopEffect2();
    SetGray(false);
    SetShake(false);
    // Not done through HideEvilWall, which would let the mist linger for a second. The evil wall
    // flag in the record is not touched.
    HideShiled();
    Extension::InVisiable(m_MistImage);
}

void GameRoot::DoShake(Seconds duration, Action action) const
{
    // The camera moves up to 4 across and 2 up or down, never in depth. At 18 shakes a second, the
    // 500 ms of GameBase::Vibrate make 9 shakes, at full strength to the end as nothing fades out.
    constexpr tween::ShakeStyle kStyle{
        .strength = {4, 2, 0}, .shakesPerSecond = 18, .randomness = 30, .fadeOut = false};
    UIRoot::Vibrate();
    tween::Shake(camera, duration, kStyle).OnComplete(std::move(action));
}

void GameRoot::Btn_ClosePop() const
{
    // While the game view is blocked a press does nothing, not even the click sound.
    if (!CanTouch())
        return;
    SoundManager::ClickEffect();
    // One press closes one thing at most: with a tooltip open over a pop, the tooltip goes and the
    // pop stays.
    if (m_CurrLookDetails)
        m_CurrLookDetails->BtnHideText();
    else if (SpecialItemPopMgr::IsPop())
        SpecialItemPopMgr::ClosePop();
    else
        PopMgr::ClosePop();
}

void GameRoot::ShowMistImage(Seconds time) const
{
    Extension::Show(m_MistImage, time);
}

void GameRoot::HideMistImage(Seconds time) const
{
    Extension::Hide(m_MistImage, time);
}

void GameRoot::ShowShield(float value, Seconds time, Action action) const
{
    // HideShiled leaves the filter disabled, so it must be enabled again or the tween would not be
    // seen.
    m_Shield->SetEnabled(true);
    m_Shield->TweenIntensity(value, time).OnComplete(std::move(action));
}

void GameRoot::HideShiled() const
{
    m_Shield->SetEnabled(false);
}

void GameRoot::SetGray(bool on)
{
    Instance->m_Gray->SetEnabled(on);
}

void GameRoot::SetShake(bool on)
{
    Instance->m_NewGlitch3->SetEnabled(on);
}

} // namespace lk
