#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class AnimatorBase;

// The dark that Su Li wakes in: the hiding place as Xiaoman knew it. In the prologue it plays one scene, in chapter 2
// a fainting and, after the bolt, a second scene; each ends its chapter. The scene is chosen by the chapter being
// played, so that a replay gets its own; with nothing left to play the room is quiet, with the HUD and a way out.
class TortureChamborPanel : public MPanelBase {
public:
    static void Describe(Class<TortureChamborPanel>& c);

    void Opened() override;

    // The scene that an opening plays.
    enum class Scene { None, First, Fainting, Second };
    static Scene SceneFor(int chapter);

private:
    void BtnClosePop(int button);
    void SetButtonSetActive(int button);
    void Btn_Exit();

    Routine FirstScene();
    Routine Fainting();
    Routine SecondScene();
    Routine PlayState(int state);
    Routine GoOn(int button);

    Ref<AnimatorBase> m_Anim;
    std::vector<Ref<Node>> m_TouchButton;
    Ref<AnimBase> m_FaintAnim;
    // Shown when no scene is due; it leads back to the room of the chapter being played.
    Ref<Node> m_Exit;
    // By chapter number: where the way out leads.
    std::vector<std::string> m_ExitRooms;
    // The scene that is playing, which the buttons go on with.
    Scene m_Scene = Scene::None;
};

// Where she finds the bolt: its one button opens the dark again.
class UnlockPanel : public MPanelBase {
public:
    static void Describe(Class<UnlockPanel>& c);

private:
    void Btn_Unlock();
};

} // namespace lk
