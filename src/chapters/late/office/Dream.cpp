/*
 * Plays a one-time cutscene as a routine: it polls each frame until the chat closes, plays the
 * animation, and takes it away behind a curtain before the closing chat starts.
 */
#include "chapters/late/office/Dream.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "scene/GameBase.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"

namespace lk::dream {
namespace {

bool IsTalking()
{
    const Ref<Window_Chat> chat = Window_Chat::GetWindow();
    return chat && chat->GetNode().IsActiveInHierarchy();
}

} // namespace

Routine Play(Ref<AnimBase> dream, std::string afterwards)
{
    // The room's words on entering come first: she wakes, and then she remembers.
    while (IsTalking())
        co_await NextFrame{};
    // Checked after the wait, since the flag may be set while the chat is still up.
    if (GameDataMgr::IsDo(kPlayed))
        co_return;
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    if (dream)
        dream->GetNode().SetActive(true);
    co_await GameBase::Played(dream);
    co_await GameBase::CurtainIn(300ms);
    if (dream)
        dream->GetNode().SetActive(false);
    // Until this line the dream counts as unplayed, so one cut off earlier can play again.
    GameDataMgr::SaveDo(kPlayed);
    hidden.Release();
    block.Release();
    co_await GameBase::CurtainOut(300ms);
    GameBase::StartChat(afterwards);
}

} // namespace lk::dream
