/*
 * Plays a one-time sequence of pictures when the room opens, provided one saved flag is set and
 * another is not. The opening hook checks both flags and starts a coroutine, which waits for any
 * open chat window to close, then switches on five picture nodes in turn, using the curtain and
 * the wall effect between them. It finishes by switching the pictures off, saving the second flag
 * and starting a chat.
 */
#include "chapters/early/bathhouse/M2Bathhouse.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "scene/TouchBlock.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"

namespace lk {
namespace {

constexpr const char* kPoolDone = "M2BPoolLock";
constexpr const char* kSeen = "PlayerM2Bathhouse";
constexpr Seconds kCurtainIn = 1s;
constexpr Seconds kCurtainOut = 500ms;

} // namespace

void M2Bathhouse::Describe(Class<M2Bathhouse>& c)
{
    c.Field("m_M2Passage4A", &M2Bathhouse::m_M2Passage4A);
    c.Field("m_M2Passage4B", &M2Bathhouse::m_M2Passage4B);
    c.Field("m_M2LollipopShopInside", &M2Bathhouse::m_M2LollipopShopInside);
    c.Field("m_MiddleM2LollipopShopInside", &M2Bathhouse::m_MiddleM2LollipopShopInside);
    c.Field("m_BigM2LollipopShopInside", &M2Bathhouse::m_BigM2LollipopShopInside);
    c.Field("m_EyeImage", &M2Bathhouse::m_EyeImage);
    c.Method("open1", &M2Bathhouse::open1);
}

void M2Bathhouse::Opened()
{
    MPanelBase::Opened();
    if (GameDataMgr::IsDo(kPoolDone) && !GameDataMgr::IsDo(kSeen))
        StartRoutine(Vision());
}

// The rooms she has passed, each for a moment, the mist flickering over them; the back of the shop comes closer
// twice, and its eyes open. The evil wall stays once the vision is over.
Routine M2Bathhouse::Vision()
{
    // A local of the coroutine, so it lives across every wait below, through the closing chat.
    const TouchBlock touches(TouchBlock::Layer::Game);
    // The room's own first words are heard out before the vision begins.
    co_await Until{[] {
        // A window that isn't found counts as closed, so the wait can't hang on a missing chat.
        const Ref<WindowBase> chat = WindowManager::FindWindow("Window_Chat");
        return !chat || !chat->isOpen;
    }};
    HiddenUI hidden;
    HideEvilWall(false);
    co_await 1s;
    co_await UICurtainIn(kCurtainIn);
    // Not awaited, so the 500ms curtain runs inside the next one-second wait; the awaited
    // UICurtainOut further down adds its time, about 1.5s in all.
    UITransition::Hide({}, kCurtainOut);
    m_M2Passage4A->SetActive(true);
    co_await 1s;
    ShowEvilWall(false);
    co_await 2s;

    co_await UICurtainIn(kCurtainIn);
    HideEvilWall(false);
    m_M2Passage4B->SetActive(true);
    co_await UICurtainOut(kCurtainOut);
    co_await 1s;
    ShowEvilWall(false);
    co_await 2s;

    co_await UICurtainIn(kCurtainIn);
    m_M2LollipopShopInside->SetActive(true);
    UITransition::Hide({}, kCurtainOut);
    co_await 1s;
    m_MiddleM2LollipopShopInside->SetActive(true);
    co_await 1s;
    m_BigM2LollipopShopInside->SetActive(true);
    co_await 1s;
    for (const Ref<Image>& lid : m_EyeImage) {
        // Only alpha changes; the lid keeps its own tint.
        Color color = lid->GetColor();
        color.a = 0;
        lid->SetColor(color);
    }
    co_await 1s;

    co_await UICurtainIn(kCurtainIn);
    for (const Ref<Node>& picture : {m_M2Passage4A, m_M2Passage4B, m_M2LollipopShopInside, m_MiddleM2LollipopShopInside,
                                     m_BigM2LollipopShopInside})
        picture->SetActive(false);
    // Saved before the last chat: a run cut short earlier plays again at the next opening, one cut
    // short during the chat does not.
    GameDataMgr::SaveDo(kSeen);
    UITransition::Hide({}, kCurtainOut);
    ShowEvilWall(true);
    co_await ChatNoSave("C2_073");
}

} // namespace lk
