/*
 * Passes the calls of scene scripts on to whatever holds the state: GameRoot and UIRoot for the
 * screen, SoundManager for sound, GameDataMgr for the record, Window_Chat for dialogue. The object
 * itself keeps just its operation name. Many static calls go through GameRoot::Instance,
 * UIRoot::Instance or MissionMgr::NowMission without a test, so these must be set before a script
 * runs. Group calls walk their nodes through one helper, which logs an empty slot and goes on. The
 * awaitable functions at the end wrap callback-style calls, so that a routine resumes when the
 * callback fires.
 */
#include "scene/GameBase.h"

#include "core/extensions/SceneExtensions.h"
#include "core/extensions/UiExtensions.h"
#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "scene/GameRoot.h"
#include "scene/OperationNames.h"
#include "scene/pops/PopMgr.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"
#include "story/guide/GuideMgr.h"
#include "story/hud/Window_Main.h"
#include "story/phone/Window_Phone.h"
#include "ui/UIRoot.h"
#include "ui/curtains/GameTransition.h"
#include "ui/curtains/UITransition.h"

namespace lk {

namespace {

constexpr Seconds kFadeTime = 1s;
constexpr Seconds kVibrateTime = 500ms;

// Lets scene data bind a static shortcut as if it were a method.
template <auto Function>
constexpr auto kShortcut =
    []<class... Args>(void (*)(Args...)) { return [](GameBase&, Args... args) { Function(args...); }; }(Function);

// An empty slot costs one log line and the nodes after it are still visited. The complaint is
// built by the caller before the walk, whether or not a slot turns out to be empty.
template <class Visit>
void ForEachPresent(GameBase::Nodes objects, std::string_view complaint, Visit visit)
{
    for (const Ref<Node>& object : objects) {
        if (object)
            visit(*object);
        else
            LogError("{}", complaint);
    }
}

// An Image goes through the Extension helpers, while another kind of Graphic has its alpha set or
// faded directly. A node with neither is left as it is, without a log line.
void SetShown(const Node& object, bool shown, bool isNowSet)
{
    if (const auto image = object.GetComponent<Image>()) {
        if (isNowSet)
            shown ? Extension::Visiable(image) : Extension::InVisiable(image);
        else
            shown ? Extension::Show(image, kFadeTime) : Extension::Hide(image, kFadeTime);
    } else if (const auto graphic = object.GetComponent<Graphic>()) {
        // Ends a fade still running on this graphic first, so that it cannot go on writing the
        // alpha against the new value.
        tween::Complete(graphic);
        if (isNowSet)
            graphic->SetAlpha(shown ? 1 : 0);
        else
            tween::Fade(graphic, shown ? 1 : 0, kFadeTime);
    }
}

void SetHudShown(bool shown)
{
    GameRoot::Instance->m_Arrows->SetActive(shown);
    // The main window may not exist yet or any more, while the root's own nodes are taken for
    // granted.
    if (Window_Main::m_Instance)
        Window_Main::m_Instance->SetActive(shown);
    SetShown(*GameRoot::Instance->popCloseBtn, shown, true);
}

// Only its caller takes a cut-scene off the screen again, so none is made once the caller or the chapter has gone.
template <class T, class Pick>
void LoadCutScene(const std::string& bundleName, const std::string& assetName, Callback<Ref<T>> callback, Pick pick)
{
    // Whether there was a caller is noted when the load starts, because later an empty callback
    // could mean two things. One that was empty from the start still gets its object made; one
    // that has become empty since then means the caller has gone, and nothing is made.
    const auto make = [=, hadCaller = static_cast<bool>(callback)](const std::shared_ptr<Prefab>& prefab) {
        if (hadCaller && !callback)
            return;
        // A missing template is logged and the callback still runs, with null, so a waiting caller
        // goes on and has to test what it gets.
        if (!prefab)
            LogError("The bundle \"{}\" has no template \"{}\"", bundleName, assetName);
        callback(prefab ? pick(prefab->Instantiate(GameRoot::Instance->cgParent.Get())) : nullptr);
    };
    // The load is tied to the present mission, so a template that arrives after the chapter has
    // gone makes nothing.
    ABMgr::LoadAssetAsync<Prefab>(bundleName, assetName, {MissionMgr::NowMission, make});
}

std::string_view TrueOrFalse(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

// Binds the names that scene data uses to the functions behind them. Static shortcuts take no
// object, so kShortcut wraps them in a callable that accepts the GameBase and ignores it. A
// renamed string here breaks the scene data that refers to it.
void GameBase::Describe(Class<GameBase>& c)
{
    c.Field("m_OperationName", &GameBase::m_OperationName);

    c.Method("BaseInit", &GameBase::BaseInit);
    c.Method("SetIsComplete", &GameBase::SetIsComplete);
    c.Method("SetCanTouch", kShortcut<SetCanTouch>);
    c.Method("SetCanUITouch", kShortcut<SetCanUITouch>);

    c.Method("ShowUI", kShortcut<ShowUI>);
    c.Method("HideUI", kShortcut<HideUI>);
    c.Method("ShowSkipReset", kShortcut<ShowSkipReset>);
    c.Method("HideSkipReset", kShortcut<HideSkipReset>);
    c.Method("Vibrate", kShortcut<Vibrate>);
    c.Method("SetShake", kShortcut<SetShake>);
    c.Method("SetGray", kShortcut<SetGray>);
    c.Method("ShowEvilWall", kShortcut<ShowEvilWall>);
    c.Method("HideEvilWall", kShortcut<HideEvilWall>);
    c.Method("ShowMindVision", kShortcut<ShowMindVision>);
    c.Method("CloseMindVision", kShortcut<CloseMindVision>);

    c.Method("PlayEffect", kShortcut<PlayEffect>, IdKind::Sound);
    c.Method("StopEffect", kShortcut<StopEffect>);
    c.Method("PlayEffectAgain", kShortcut<PlayEffectAgain>, IdKind::Sound);
    c.Method("PlayBGM", kShortcut<PlayBGM>, IdKind::Sound);
    c.Method("StopBGM", kShortcut<StopBGM>);
    c.Method("BgmFadeIn", kShortcut<BgmFadeIn>);
    c.Method("BgmFadeOut", kShortcut<BgmFadeOut>);
    c.Method("PlayEffect2", kShortcut<PlayEffect2>, IdKind::Sound);
    c.Method("StopEffect2", kShortcut<StopEffect2>);
    c.Method("EffectFadeIn", kShortcut<EffectFadeIn>);
    c.Method("EffectFadeOut", kShortcut<EffectFadeOut>);
    c.Method("RetrunChapterBgm", kShortcut<RetrunChapterBgm>);

    // A lambda rather than kShortcut, since the default for the second parameter is lost through a
    // function pointer and scene data passes just the id.
    c.Method("StartChat", [](GameBase&, const std::string& id) { StartChat(id); }, IdKind::Paragraph);
    c.Method("ShowTop", kShortcut<ShowTop>, IdKind::Text);
    c.Method("AddPhoneTitle", kShortcut<AddPhoneTitle>);
    c.Method("OpenPhoneShowPhoneChat", kShortcut<OpenPhoneShowPhoneChat>);
    c.Method("SetPhoneShake", kShortcut<SetPhoneShake>);
    c.Method("StarPhoneGuide", kShortcut<StarPhoneGuide>);

    c.Method("RemoveChild", &GameBase::RemoveChild);
    // The name has two overloads, and the lambda picks the one without a parameter.
    c.Method("RemoveAllChild", [](GameBase& self) { self.RemoveAllChild(); });
}

bool GameBase::IsComplete() const
{
    return GameDataMgr::IsDo(m_OperationName);
}

void GameBase::SetIsComplete(bool complete) const
{
    if (complete)
        GameDataMgr::SaveDo(m_OperationName);
}

// The debug setting is tested here and not in AreAllDone, so code that calls AreAllDone directly
// still sees the real flags. For "A,,B" both A and B must be done, and the empty entry between
// them counts as done.
bool GameBase::IsCompleteCondition(std::string_view names)
{
    return GameDataMgr::_SettingUserData->IsGameDebug() || AreAllDone(names, EmptyName::Done);
}

// Order and length both count: {1, 2} equals neither {2, 1} nor {1, 2, 3}.
bool GameBase::IsEquals(std::span<const int> a, std::span<const int> b)
{
    return std::ranges::equal(a, b);
}

// The position of the first difference, or the end of the shorter list, is the number of equal
// leading entries. {1, 2, 3} and {1, 2, 4} differ at index 2, so a length of 2 gives true and 3
// gives false. A list shorter than the length gives false, and a length of 0 gives true.
bool GameBase::IsEquals(std::span<const int> a, std::span<const int> b, int equalLength)
{
    return std::ranges::mismatch(a, b).in1 - a.begin() >= equalLength;
}

// The blocker is a node that lies over the view, so an active blocker means no touch.
bool GameBase::CanTouch()
{
    return !GameRoot::Instance->m_GameTouchGo->IsActive();
}

// A plain switch without a count: the last call wins. Where several holders may overlap,
// TouchBlock counts them and calls this for the first and the last change.
void GameBase::SetCanTouch(bool canTouch)
{
    GameRoot::Instance->m_GameTouchGo->SetActive(!canTouch);
}

bool GameBase::CanUITouch()
{
    return !UIRoot::Instance->m_UITouchGo->IsActive();
}

void GameBase::SetCanUITouch(bool canTouch)
{
    UIRoot::Instance->m_UITouchGo->SetActive(!canTouch);
}

void GameBase::ShowImages(Nodes objects, bool isNowSet) const
{
    ForEachPresent(objects, "ShowImages Image is NULL--->" + Name(), [=](Node& n) { SetShown(n, true, isNowSet); });
}

void GameBase::HideImages(Nodes objects, bool isNowSet) const
{
    ForEachPresent(objects, "HideImages Image is NULL--->" + Name(), [=](Node& n) { SetShown(n, false, isNowSet); });
}

// The same as ShowImages with isNowSet true, apart from the text of the log line.
void GameBase::Visiable(Nodes objects) const
{
    ForEachPresent(objects, "Visiable Image is NULL--->" + Name(), [](Node& n) { SetShown(n, true, true); });
}

void GameBase::InVisiable(Nodes objects) const
{
    ForEachPresent(objects, "InVisiable Image is NULL--->" + Name(), [](Node& n) { SetShown(n, false, true); });
}

// A node may take touches through its graphic, its collider or both, so each one found is
// switched.
void GameBase::RayCastImages(Nodes objects, bool flag) const
{
    const auto complaint = fmt::format("RayCastImages Image is NULL--->{} --->Type :{}", Name(), TrueOrFalse(flag));
    ForEachPresent(objects, complaint, [flag](Node& object) {
        if (const auto graphic = object.GetComponent<Graphic>())
            graphic->SetRaycastTarget(flag);
        if (const auto collider = object.GetComponent<Collider2D>())
            collider->SetEnabled(flag);
    });
}

// Switches the whole node, children included, where the calls above change just its graphic.
void GameBase::ActiveObject(Nodes objects, bool flag) const
{
    const auto complaint = fmt::format("ActiveObject is NULL --->{}  --->Type :{}", Name(), TrueOrFalse(flag));
    ForEachPresent(objects, complaint, [flag](Node& object) { object.SetActive(flag); });
}

// With isNowSet the time and the mode of a record go unused. An empty node is logged and the other
// records still apply.
void GameBase::RotationObject(std::span<const records::RotationObject> rotations, bool isNowSet) const
{
    for (const auto& [node, angles, time, mode] : rotations) {
        if (!node)
            LogError("RotationObject Image is NULL--->{}", Name());
        else if (isNowSet)
            node->SetLocalAngles(angles);
        else
            tween::RotateLocal(node, angles, time, mode);
    }
}

void GameBase::ShowUI()
{
    LogInfo("==ShowUI");
    SetHudShown(true);
}

void GameBase::HideUI()
{
    LogInfo("==HideUI");
    SetHudShown(false);
    // ShowUI does not bring the map name back.
    UIRoot::Instance->HideMapName();
}

Ref<Window_Main> GameBase::Main()
{
    return Window_Main::GetWindow();
}

void GameBase::ShowSkipReset()
{
    PopMgr::ShowSkipReset();
}

void GameBase::HideSkipReset()
{
    PopMgr::HideSkipReset();
}

// GameRoot::DoShake moves the camera for half a second, whereas SetShake below switches a camera
// filter that stays on until it is switched off.
void GameBase::Vibrate()
{
    GameRoot::Instance->DoShake(kVibrateTime);
}

// Any number but zero switches the filter on, so -1 does the same as 1.
void GameBase::SetShake(int isShake)
{
    GameRoot::SetShake(isShake != 0);
}

void GameBase::SetGray(bool isShow)
{
    GameRoot::SetGray(isShow);
}

// Without isDO the wall is shown for the eye alone and the record keeps its former value. The
// shield climbs to its strength while the mist fades in, both over one second.
void GameBase::ShowEvilWall(bool isDO)
{
    if (isDO)
        GameDataMgr::SetIsEvilWall(true);
    GameRoot::Instance->ShowShield(GameRoot::kEvilWallShield, kFadeTime);
    GameRoot::Instance->ShowMistImage(kFadeTime);
}

void GameBase::HideEvilWall(bool isDO)
{
    if (isDO)
        GameDataMgr::SetIsEvilWall(false);
    // The shield goes off at once, while the mist takes a second to fade.
    GameRoot::Instance->HideShiled();
    GameRoot::Instance->HideMistImage(kFadeTime);
}

void GameBase::ShowMindVision()
{
    GameRoot& root = *GameRoot::Instance;
    // Set before the lens is shown, so that code run by the calls below already finds it on.
    root.m_IsMindVision = true;
    // An open pop lies over the room, so the lens goes to the pop. Null stands in for the pop
    // here, where PopBase::OpenPop passes itself.
    if (PopMgr::IsHavePop())
        root.m_MindVision->ShowPopMindVision(nullptr);
    else
        root.m_MindVision->ShowPanelMindVision();
}

void GameBase::CloseMindVision()
{
    GameRoot::Instance->m_MindVision->CloseMindVision();
}

void GameBase::PlayEffect(const std::string& name)
{
    SoundManager::PlayEffect(name);
}

void GameBase::StopEffect()
{
    SoundManager::StopEffect();
}

// StopEffect takes no name, so the stop is not limited to the sound that is then started again.
void GameBase::PlayEffectAgain(const std::string& name)
{
    StopEffect();
    PlayEffect(name);
}

void GameBase::PlayBGM(const std::string& name)
{
    SoundManager::PlayBGM(name);
}

void GameBase::StopBGM()
{
    SoundManager::StopBGM();
}

void GameBase::BgmFadeIn(Seconds time)
{
    LogInfo("淡入");
    SoundManager::BgmFadeIn(time);
}

void GameBase::BgmFadeOut(Seconds time)
{
    SoundManager::BgmFadeOut(time);
}

void GameBase::PlayEffect2(const std::string& name)
{
    SoundManager::PlayEffect2(name);
}

void GameBase::StopEffect2()
{
    SoundManager::StopEffect2();
}

// Works on the second effect channel, the one PlayEffect2 uses, and not on that of PlayEffect.
void GameBase::EffectFadeIn(Seconds time)
{
    SoundManager::Effect2FadeIn(time);
}

void GameBase::EffectFadeOut(Seconds time)
{
    SoundManager::Effect2FadeOut(time);
}

// Takes the name from the present mission, so a chapter must be open.
void GameBase::RetrunChapterBgm()
{
    PlayBGM(MissionMgr::NowMission->m_BGMName);
}

void GameBase::StartChat(const std::string& paragraphId, ChatCallback finished)
{
    Window_Chat::StartChat(paragraphId, std::move(finished));
}

void GameBase::ShowTop(const std::string& textId)
{
    UIRoot::Instance->ShowTop(textId);
}

void GameBase::AddPhoneTitle(const std::string& title)
{
    GameDataMgr::AddPhoneTitle(title);
}

// The title is in the record before the window opens, so the window can already show it. The
// shaking is switched off last, once the phone is open.
void GameBase::OpenPhoneShowPhoneChat(const std::string& title)
{
    AddPhoneTitle(title);
    Window_Phone::OpenWindow();
    SetPhoneShake(false);
}

void GameBase::SetPhoneShake(bool value)
{
    GameDataMgr::SetPhoneShake(value);
}

void GameBase::StarPhoneGuide()
{
    GuideMgr::Instance->StartTouchPhoneGuide();
}

void GameBase::DelayAction(Seconds delay, Action action)
{
    CallAfter(delay, std::move(action));
}

// Looks at direct children only. Every child with the name goes, not just the first, and no match
// changes nothing.
void GameBase::RemoveChild(const std::string& childName) const
{
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->Name() == childName)
            child->Destroy();
    }
}

void GameBase::RemoveAllChild() const
{
    RemoveAllChild(&GetNode());
}

void GameBase::RemoveAllChild(Ref<Node> parent)
{
    EngineExtensions::RemoveAllChild(parent);
}

// Goes from the world through the main camera to the screen, and from there into the overlay.
// WorldPosition gives the pivot, so the rect's centre, measured from that pivot, is added at the
// end. For a rect of 100 by 40 with its pivot in the lower left corner, a pivot that lands on (10,
// 10) gives (60, 30).
Vec2 GameBase::UIPointConvert(Ref<Node> ctransform, Ref<Node> parentRect)
{
    const Vec2 screen = Camera::Main()->WorldToScreen(ctransform->WorldPosition());
    const Vec2 pivot = UIRoot::Instance->ScreenToLocal(parentRect ? parentRect : Ref<Node>(UIRoot::Instance), screen);
    return pivot + ctransform->LocalRect().Centre();
}

void GameBase::CrateObject(const std::string& bundleName, const std::string& assetName, Callback<Ref<Node>> callback)
{
    LoadCutScene(bundleName, assetName, callback, [](Ref<Node> object) { return object; });
}

// A copy whose root has no AnimBase is still made, and the callback then gets null.
void GameBase::CrateAnim(const std::string& bundleName, const std::string& assetName, Callback<Ref<AnimBase>> callback)
{
    LoadCutScene(bundleName, assetName, callback, [](Ref<Node> object) { return object->GetComponent<AnimBase>(); });
}

// Await hands the lambda a callback that resumes the routine, so the routine goes on when the
// curtain reports that it is done. Play closes the curtain and Hide opens it again.
Await<> GameBase::CurtainIn(Seconds time)
{
    return Await([time](Action done) { GameTransition::Play(done, time); });
}

Await<> GameBase::CurtainOut(Seconds time)
{
    return Await([time](Action done) { GameTransition::Hide(done, time); });
}

Await<> GameBase::UICurtainIn(Seconds time)
{
    return Await([time](Action done) { UITransition::Play(done, time); });
}

Await<> GameBase::UICurtainOut(Seconds time)
{
    return Await([time](Action done) { UITransition::Hide(done, time); });
}

// The id is taken by value and copied into the lambda, so it does not depend on a string of the
// caller's. StartChatThen is used in place of StartChat, whose callback stays silent for a
// paragraph already read and would leave the routine waiting.
Await<const ChatEndItem&> GameBase::Chat(std::string paragraphId, ChatSaveType save)
{
    return Await<const ChatEndItem&>([=](ChatCallback done) { Window_Chat::StartChatThen(paragraphId, done, save); });
}

Await<const ChatEndItem&> GameBase::ChatNoSave(std::string paragraphId)
{
    return Chat(std::move(paragraphId), ChatSaveType::ChatSaveNoSave);
}

// The third argument picks the callback overload above, so this does not call itself. The routine
// gets null when the template cannot be loaded.
Await<Ref<Node>> GameBase::CrateObject(std::string bundleName, std::string assetName)
{
    return Await<Ref<Node>>([=](Callback<Ref<Node>> done) { CrateObject(bundleName, assetName, done); });
}

Await<Ref<AnimBase>> GameBase::CrateAnim(std::string bundleName, std::string assetName)
{
    return Await<Ref<AnimBase>>([=](Callback<Ref<AnimBase>> done) { CrateAnim(bundleName, assetName, done); });
}

Await<> GameBase::Played(Ref<AnimBase> anim)
{
    // Without an animation nothing would ever call done, so it is called here.
    return Await([anim](Action done) { anim ? anim->PlayAnim(done) : done(); });
}

} // namespace lk
