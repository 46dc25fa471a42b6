#pragma once

#include "engine/scene/Component.h"
#include "scene/records/RotationObject.h"
#include "story/dialogue/ChatEndItem.h"
#include "story/dialogue/ChatSaveType.h"

namespace lk {

class AnimBase;
class Window_Main;

// The base of nearly every script in a scene: an operation name, whose done flag lives in the chapter
// record, and shortcuts for scripts. Scene data can bind every shortcut that takes at most one argument.
class GameBase : public Component {
public:
    using Nodes = std::span<const Ref<Node>>;
    using ChatCallback = Callback<const ChatEndItem&>;

    static void Describe(Class<GameBase>& c);

    // A hook for rooms. Components are set up by ComponentBase::ComponentInit instead.
    virtual void BaseInit() {}

    // Done flags

    bool IsComplete() const;
    // False takes nothing back.
    void SetIsComplete(bool complete) const;
    // Whether every name of the comma-separated list is empty or done.
    static bool IsCompleteCondition(std::string_view names);
    static bool IsEquals(std::span<const int> a, std::span<const int> b);
    // Compares only the first `equalLength` entries, which both must have.
    static bool IsEquals(std::span<const int> a, std::span<const int> b, int equalLength);

    // The blockers over the game view and over the windows

    static bool CanTouch();
    static void SetCanTouch(bool canTouch);
    static bool CanUITouch();
    static void SetCanUITouch(bool canTouch);

    // Groups of graphics. Fades take a second unless `isNowSet`.

    void ShowImages(Nodes objects, bool isNowSet) const;
    void HideImages(Nodes objects, bool isNowSet) const;
    void Visiable(Nodes objects) const;
    void InVisiable(Nodes objects) const;
    void RayCastImages(Nodes objects, bool flag) const;
    void ActiveObject(Nodes objects, bool flag) const;
    void RotationObject(std::span<const records::RotationObject> rotations, bool isNowSet) const;

    // The HUD and the screen

    static void ShowUI();
    static void HideUI();
    static Ref<Window_Main> Main();
    static void ShowSkipReset();
    static void HideSkipReset();
    static void Vibrate();
    static void SetShake(int isShake);
    static void SetGray(bool isShow);
    // With `isDO` the chapter record remembers it.
    static void ShowEvilWall(bool isDO);
    static void HideEvilWall(bool isDO);
    static void ShowMindVision();
    static void CloseMindVision();

    // Sound

    static void PlayEffect(const std::string& name);
    static void StopEffect();
    static void PlayEffectAgain(const std::string& name);
    static void PlayBGM(const std::string& name);
    static void StopBGM();
    static void BgmFadeIn(Seconds time);
    static void BgmFadeOut(Seconds time);
    static void PlayEffect2(const std::string& name);
    static void StopEffect2();
    static void EffectFadeIn(Seconds time);
    static void EffectFadeOut(Seconds time);
    static void RetrunChapterBgm();

    // Chat, banner and phone

    // `finished` does not run when the paragraph has been read and so does not play.
    static void StartChat(const std::string& paragraphId, ChatCallback finished = {});
    static void ShowTop(const std::string& textId);
    static void AddPhoneTitle(const std::string& title);
    static void OpenPhoneShowPhoneChat(const std::string& title);
    static void SetPhoneShake(bool value);
    static void StarPhoneGuide();

    // Timing, children, geometry and loading

    static void DelayAction(Seconds delay, Action action);
    void RemoveChild(const std::string& childName) const;
    void RemoveAllChild() const;
    static void RemoveAllChild(Ref<Node> parent);
    // The centre of a node of the game view, in the space of a node of the overlay (by default its canvas).
    static Vec2 UIPointConvert(Ref<Node> ctransform, Ref<Node> parentRect = {});
    // Both make a copy of a template on the cut-scene layer. When it cannot be loaded they pass none.
    static void CrateObject(const std::string& bundleName, const std::string& assetName, Callback<Ref<Node>> callback);
    static void CrateAnim(const std::string& bundleName, const std::string& assetName,
                          Callback<Ref<AnimBase>> callback);

    // For routines to `co_await`

    // The curtain over the game view, and the one over the whole screen.
    static Await<> CurtainIn(Seconds time);
    static Await<> CurtainOut(Seconds time);
    static Await<> UICurtainIn(Seconds time);
    static Await<> UICurtainOut(Seconds time);
    // Both go on at once when no dialogue starts.
    static Await<const ChatEndItem&> Chat(std::string paragraphId, ChatSaveType save = ChatSaveType::ChatSaveAuto);
    static Await<const ChatEndItem&> ChatNoSave(std::string paragraphId);
    static Await<Ref<Node>> CrateObject(std::string bundleName, std::string assetName);
    static Await<Ref<AnimBase>> CrateAnim(std::string bundleName, std::string assetName);
    // Plays the animation to its end; goes on at once when there is none.
    static Await<> Played(Ref<AnimBase> anim);

    std::string m_OperationName;
};

} // namespace lk
