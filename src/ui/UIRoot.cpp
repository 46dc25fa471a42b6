#include "ui/UIRoot.h"

#include "core/extensions/TextExtensions.h"
#include "core/extensions/UiExtensions.h"
#include "data/config/TaskData.h"
#include "data/records/GameDataMgr.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/system/Device.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/anim/AnimBase.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"
#include "story/guide/Guide.h"
#include "story/phone/Window_Phone.h"
#include "ui/SetTextId.h"
#include "ui/UITopFloatText.h"

namespace lk {

namespace {

constexpr float kToastTop = 200;
constexpr Seconds kToastPhase = 3s;
constexpr float kToastPadding = 50;
constexpr float kMapPadding = 40;
// What the task's line under the room's name adds to its plate.
constexpr float kMapTaskRow = 20;
constexpr Seconds kMapDismissTime = 500ms;
constexpr Seconds kTaskDismissTime = 200ms;
// How much taller the ribbon grows for a task of more than one line: as much as the HUD's row leaves.
constexpr float kTaskRibbonGrowth = 14;

// The one banner text that names the selected item.
constexpr std::string_view kUselessItemText = "222";
constexpr std::string_view kItemPlaceholder = "[num]";

// Made once and put at its end, where nothing shows, until it is restarted.
Tween Parked(const Sequence& sequence)
{
    sequence.Keep().Complete();
    return sequence;
}

Tween MakeTouchEffect(Ref<Node> effect)
{
    return Parked(
        Sequence(effect)
            .Append(tween::RotateLocal(effect, {0, 0, -360}, 500ms, RotateMode::Beyond360).SetEase(Ease::Linear))
            .Insert(100ms, tween::Scale(effect, 0, 400ms))
            .Insert(100ms, tween::Fade(effect->GetComponent<Graphic>(), 0, 400ms)));
}

void SetWidth(Ref<Node> node, float width)
{
    node->SetSize({width, node->Size().y});
}

// Shows the words on one line, and gives their width.
float FitLine(Ref<Text> label, const std::string& words)
{
    label->SetText(words);
    SetWidth(label, label->PreferredWidth());
    return label->PreferredWidth();
}

std::string CurrentTaskName()
{
    const auto* task = GameDataMgr::TaskData().GetCurentTask(GameDataMgr::PlayingChapter());
    return task ? LanguageMgr::GetText(task->name()) : "";
}

// A remark may have a variant for an item that the player holds out, named as the remark and the item joined by
// an underscore: "T1_3_41_M1_Item14".
std::string ForSelectedItem(const std::string& textId)
{
    if (!Bag::Instance || !Bag::Instance->IsSelectItem())
        return textId;
    const std::string variant = textId + "_" + Bag::Instance->SelectedItem()->Id();
    return LanguageMgr::GetText(variant) != variant ? variant : textId;
}

} // namespace

void UIRoot::Describe(Class<UIRoot>& c)
{
    c.Field("Camera", &UIRoot::Camera);
    c.Field("m_WindowPanels", &UIRoot::m_WindowPanels);
    c.Field("m_Guide", &UIRoot::m_Guide);
    c.Field("m_UITouchGo", &UIRoot::m_UITouchGo);
    c.Field("topTopFloatText", &UIRoot::topTopFloatText);
    c.Field("m_FloatingBg", &UIRoot::m_FloatingBg);
    c.Field("m_FloatingText", &UIRoot::m_FloatingText);
    c.Field("m_MidTextBg", &UIRoot::m_MidTextBg);
    c.Field("m_MidText", &UIRoot::m_MidText);
    c.Field("m_MidTextClose", &UIRoot::m_MidTextClose);
    c.Field("m_ClickEffectTrans", &UIRoot::m_ClickEffectTrans);
    c.Field("m_GuideClickEffectTrans", &UIRoot::m_GuideClickEffectTrans);
    c.Field("m_MapNameAnim", &UIRoot::m_MapNameAnim);
    c.Field("m_MapText", &UIRoot::m_MapText);
    c.Field("m_TeskText", &UIRoot::m_TeskText);
    c.Field("m_MapBg", &UIRoot::m_MapBg);
    c.Field("m_MapPlate", &UIRoot::m_MapPlate);
    c.Field("m_TouchMapBg", &UIRoot::m_TouchMapBg);
    c.Field("m_TaskAnim", &UIRoot::m_TaskAnim);
    c.Field("m_TaskBgImage", &UIRoot::m_TaskBgImage);
    c.Field("m_TaskTitleText", &UIRoot::m_TaskTitleText);

    c.Method("CloseMidText", &UIRoot::CloseMidText);
    c.Method("BtnMapName", &UIRoot::BtnMapName);
    c.Method("Btn_Task", &UIRoot::Btn_Task);
}

void UIRoot::Init()
{
    m_Guide->Init();
    m_Canvas = GetComponent<Canvas>();
    m_EffectCamera = Camera->GetComponent<lk::Camera>();
    m_screenMovescale = std::max(1.f, std::floor(Screen::Size().x / Screen::kDesignSize.x));

    const Ref<Node> toast = m_FloatingBg;
    m_FloatingTweener =
        Parked(Sequence(toast)
                   .Append(tween::MoveLocal(toast, {toast->LocalPosition().x, kToastTop, 0}, kToastPhase))
                   .Append(tween::Fade(toast->GetComponent<CanvasGroup>(), 0, kToastPhase)));
    m_ClickTweener = MakeTouchEffect(m_ClickEffectTrans);
    m_GuideClickTweener = MakeTouchEffect(m_GuideClickEffectTrans);
    CloseMidText();
}

void UIRoot::Update()
{
    if (Input::PointerPressed())
        ShowClickEffect();
}

Vec2 UIRoot::ScreenToLocal(Ref<Node> node, Vec2 screen) const
{
    return m_Canvas->ScreenToLocal(node, screen).value_or(Vec2(0));
}

void UIRoot::ShowFloatingText(const std::string& text, bool restart)
{
    LogInfo("==ShowFloatingText");
    m_FloatingText->SetText(text);
    const float width = std::min(m_FloatingText->PreferredWidth(), m_FloatingText->GetNode().Size().x);
    m_FloatingBg->GetNode().SetSize(Vec2(width, m_FloatingText->PreferredHeight()) + kToastPadding);
    if (restart)
        m_FloatingTweener.Restart();
}

void UIRoot::ShowTop(const std::string& textId) const
{
    std::string text = LanguageMgr::GetText(ForSelectedItem(textId));
    if (textId == kUselessItemText && Bag::Instance && Bag::Instance->IsSelectItem())
        text = ReplaceAll(text, kItemPlaceholder, LanguageMgr::GetText(Bag::Instance->SelectedItem()->Id()));
    ShowTopWords(text);
}

void UIRoot::ShowTopWords(const std::string& words) const
{
    // Placed once the words are in, since the plate grows with them.
    topTopFloatText->Show(words);
    PlaceTopBanner();
}

void UIRoot::PlaceTopBanner() const
{
    // The open phone has controls from the back arrow in its header down to the buttons under it, and the bag lies
    // below those: a remark keeps its own place, over the phone's frame and status bar, whatever else is up.
    if (const Ref<Window_Phone> phone = Window_Phone::GetWindow(); phone && phone->GetNode().IsActiveInHierarchy())
        topTopFloatText->StandBelow({});
    else
        topTopFloatText->StandBelow(m_IsShowMoveName ? Ref<Node>(m_MapBg) : Ref<Node>());
}

void UIRoot::ShowMidText(const std::string& textId) const
{
    m_MidText->SetText(LanguageMgr::GetText(textId));
    SetMidTextShown(true);
}

void UIRoot::CloseMidText() const
{
    SetMidTextShown(false);
}

void UIRoot::SetMidTextShown(bool shown) const
{
    m_MidText->SetEnabled(shown);
    m_MidTextBg->SetEnabled(shown);
    m_MidTextClose->SetEnabled(shown);
}

void UIRoot::ShowClickEffect() const
{
    m_ClickEffectTrans->SetAnchoredPosition(ScreenToLocal(&GetNode(), Input::PointerPosition()));
    m_ClickTweener.Restart();
}

void UIRoot::ShowGuideClickEffect(Vec2 position) const
{
    m_GuideClickEffectTrans->SetAnchoredPosition(position);
    m_GuideClickTweener.Restart();
}

void UIRoot::ShowMapName(const std::string& name, Action action)
{
    HideMapName();
    m_IsShowMoveName = true;
    // While a task is on the ribbon, the room's banner does not repeat it, and its plate holds only the name.
    const bool withTask = !isShowTask;
    const float nameWidth = FitLine(m_MapText, name);
    const float width =
        (withTask ? std::max(nameWidth, FitLine(m_TeskText, CurrentTaskName())) : nameWidth) + kMapPadding;
    m_TeskText->SetEnabled(withTask);
    SetWidth(m_MapBg, width);
    SetWidth(m_TouchMapBg, width);
    if (!m_MapPlateDelta)
        m_MapPlateDelta = m_MapPlate->SizeDelta();
    const float taskRow = withTask ? 0 : kMapTaskRow;
    m_MapPlate->SetSizeDelta(*m_MapPlateDelta - Vec2(0, taskRow));
    m_MapPlate->SetAnchoredPosition({0, taskRow / 2});
    // A remark that is up moves down out of the way; one that comes later goes there too, while the name is up.
    PlaceTopBanner();
    m_MapNameAnim->PlayAnim({this, [this, action] {
                                 HideMapName();
                                 action();
                             }});
}

void UIRoot::BtnMapName()
{
    if (!std::exchange(m_IsShowMoveName, false))
        return;
    m_MapNameAnim->AnimStop();
    m_MapDismissal = Extension::Hide(m_MapBg, kMapDismissTime).OnComplete({this, &UIRoot::HideMapName});
}

void UIRoot::HideMapName()
{
    m_IsShowMoveName = false;
    m_MapDismissal.Kill();
    m_MapNameAnim->SetActive(false);
    Extension::Visiable(m_MapBg);
}

void UIRoot::ShowTask(const std::string& title)
{
    LogInfo("title{}", title);
    m_TaskList.push_back(title);
    if (!isShowTask)
        ShowFirstTask();
}

void UIRoot::ShowFirstTask()
{
    isShowTask = true;
    m_TeskText->SetEnabled(false);
    m_TaskTitleText->SetText(m_TaskList.front());
    FitTaskRibbon();
    m_TaskAnim->PlayAnim({this, &UIRoot::EndTask});
}

// A task of two lines gets a taller ribbon, with room round its words, rather than smaller words.
void UIRoot::FitTaskRibbon()
{
    Node& ribbon = m_TaskBgImage->GetNode();
    Node& title = m_TaskTitleText->GetNode();
    if (!m_TaskRibbonSize)
        m_TaskRibbonSize = {ribbon.Size(), title.Size()};
    const auto [ribbonSize, titleSize] = *m_TaskRibbonSize;
    ribbon.SetSize(ribbonSize);
    title.SetSize(titleSize);
    if (m_TaskTitleText->Layout().lines > 1) {
        ribbon.SetSize(ribbonSize + Vec2(0, kTaskRibbonGrowth));
        title.SetSize(titleSize + Vec2(0, kTaskRibbonGrowth));
    }
}

void UIRoot::Btn_Task()
{
    if (!isShowTask || std::exchange(m_IsDismissingTask, true))
        return;
    m_TaskAnim->AnimStop();
    SoundManager::PlayEffect("WindowClose");
    Extension::Hide(m_TaskBgImage, kTaskDismissTime);
    tween::MoveAnchoredX(m_TaskTitleText, -m_TaskBgImage->GetNode().Size().x, kTaskDismissTime)
        .OnComplete({this, &UIRoot::EndTask});
}

void UIRoot::EndTask()
{
    m_IsDismissingTask = false;
    m_TaskAnim->SetActive(false);
    ShowAchievementComplete();
}

void UIRoot::ShowAchievementComplete()
{
    if (!std::exchange(isShowTask, false))
        return;
    m_TaskList.pop_front();
    if (!m_TaskList.empty())
        ShowFirstTask();
}

void UIRoot::ClearMessages()
{
    CloseMidText();
    HideMapName();
    m_TaskList.clear();
    isShowTask = false;
    EndTask();
}

void UIRoot::Vibrate()
{
    if (!GameDataMgr::_SettingUserData->IsOpenShake())
        return;
    LogInfo("==手机震动");
    Device::Vibrate();
}

void UIRoot::RefreshLanguage() const
{
    for (const auto& text : GetNode().GetComponentsInChildren<SetTextId>(Search::IncludeInactive))
        text->RestText();
}

} // namespace lk
