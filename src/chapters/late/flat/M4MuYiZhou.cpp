#include "chapters/late/flat/M4MuYiZhou.h"

#include "chapters/late/CutScenes.h"
#include "chapters/late/office/Dream.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr Seconds kCurtain = 300ms;
constexpr int kShrineState = 3;
// What is said over the shrine. Each line is owed from the scene's start until it is said.
constexpr std::array kShrineLines = {"C4_021", "C4_022", "C4_023"};

} // namespace

void M4MuYiZhou::Describe(Class<M4MuYiZhou>& c)
{
    c.Field("m_CG", &M4MuYiZhou::m_CG);
    c.Field("m_DreamCG", &M4MuYiZhou::m_DreamCG);
    c.Field("m_YuSu", &M4MuYiZhou::m_YuSu);
    c.Field("m_YSEye", &M4MuYiZhou::m_YSEye);
    c.Method("PlayerDreamCG", &M4MuYiZhou::PlayerDreamCG);
    c.Method("PlayerAltarCG", &M4MuYiZhou::PlayerAltarCG);
}

void M4MuYiZhou::Opened()
{
    MPanelBase::Opened();
    // The remote is saved as the shrine's scene begins, so a scene that a quit cut short plays again from its start.
    if (!GameDataMgr::IsDo(dream::kPlayed))
        PlayerDreamCG();
    else if (std::ranges::any_of(kShrineLines, [](const char* line) { return Window_Chat::IsOwedChat(line); }))
        PlayerAltarCG();
}

void M4MuYiZhou::PlayerDreamCG()
{
    if (!GameDataMgr::IsDo(dream::kPlayed))
        StartRoutine(Dream(), "dream");
}

Routine M4MuYiZhou::Dream()
{
    co_await dream::Play(m_DreamCG, "C4_018");
}

void M4MuYiZhou::PlayerAltarCG()
{
    StartRoutine(AltarScene(), "altar");
}

Routine M4MuYiZhou::AltarScene()
{
    for (const char* line : kShrineLines)
        Window_Chat::OweChat(line, ChatSaveType::ChatSaveNoSave);
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    co_await ChatNoSave("C4_021");
    co_await CurtainIn(kCurtain);
    m_YuSu->SetActive(true);
    GameTransition::Hide({}, kCurtain);
    co_await ChatNoSave("C4_022");
    m_YSEye->SetActive(true);
    co_await 1s;
    co_await ChatNoSave("C4_023");
    co_await cutscenes::Blink(kCurtain);
    co_await cutscenes::Animated(m_CG, kShrineState);
    block.Release();
    co_await cutscenes::Opened("M4Room1");
    // Room 1 plays nothing of its own after the dream, so the interface comes back here, once it is open.
    hidden.Release();
}

} // namespace lk
