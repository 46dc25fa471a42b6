#include "chapters/late/ladies/M3LRComicsLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

Routine PlayPanel(Ref<AnimBase> panel)
{
    co_await GameBase::Played(panel);
}

} // namespace

void M3LRComicsLock::Describe(Class<M3LRComicsLock>& c)
{
    c.Field("m_IconImage", &M3LRComicsLock::m_IconImage);
    c.Field("m_IconSprite", &M3LRComicsLock::m_IconSprite);
    c.Field("m_GetAttention", &M3LRComicsLock::m_GetAttention);
}

void M3LRComicsLock::RandomInit()
{
    LockBase::RandomInit();
    m_KeyStr.clear();
    for (int i = 0; i < std::ssize(m_Key); ++i) {
        const int value = m_Key[i];
        m_KeyStr += std::to_string(value);
        if (i >= std::ssize(m_IconImage))
            continue;
        m_IconImage[i]->SetSprite(value >= 0 && value < std::ssize(m_IconSprite) ? m_IconSprite[value] : nullptr);
        m_IconImage[i]->SetNativeSize();
    }
    m_MyKeyStr.clear();
}

void M3LRComicsLock::OnOpen()
{
    m_MyKeyStr.clear();
    LockBase::OnOpen();
}

void M3LRComicsLock::OnClose()
{
    // A clip stands still while its pop is closed, and the panel would hold the lock for ever.
    if (!IsSolved()) {
        CancelMoves();
        for (const Ref<AnimBase>& panel : m_GetAttention) {
            panel->AnimRewind();
            panel->isPlaying = false;
        }
    }
    LockBase::OnClose();
    if (GameDataMgr::IsDo("GetM3_Item10") && !GameDataMgr::IsDo("PlayerSoundFlush")) {
        GameDataMgr::SaveDo("PlayerSoundFlush");
        SoundManager::PlayEffect("Flush");
    }
}

Outcome M3LRComicsLock::Btn_TriggerClick(int panel)
{
    m_MyKeyStr += std::to_string(panel);
    const Ref<AnimBase> anim = panel < std::ssize(m_GetAttention) ? m_GetAttention[panel] : Ref<AnimBase>{};
    // A panel that is still playing takes the tap, and the next panel to come to rest judges it.
    if (anim && !anim->GetIsPlaying())
        Move(PlayPanel(anim));
    return Outcome::Moved;
}

bool M3LRComicsLock::IsWon() const
{
    return !m_KeyStr.empty() && m_MyKeyStr.find(m_KeyStr) != std::string::npos;
}

void M3LRComicsLock::LockReset()
{
    LockBase::LockReset();
    m_MyKeyStr.clear();
}

} // namespace lk
