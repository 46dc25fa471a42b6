/*
 * Runs a keypad whose code is judged after kPresses accepted presses, by comparing the buttons
 * that are down with m_Key. The right code works only while the popup underneath is one of those
 * named in m_Fans: that popup's m_AssignCall is run and the lock opens. Otherwise InitSprite
 * clears the entry and a lamp flashes. The answer comes from a row of m_AssignArray whose number
 * is kept in the game's records.
 */
#include "chapters/late/hisflat/M4_Item6.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"

namespace lk {
namespace {

constexpr Seconds kSlideIn = 300ms;
constexpr Seconds kFlash = 300ms;

} // namespace

void M4_Item6::Describe(Class<M4_Item6>& c)
{
    c.Field("m_GreenLight", &M4_Item6::m_GreenLight);
    c.Field("m_RedLight", &M4_Item6::m_RedLight);
    c.Field("m_Controller", &M4_Item6::m_Controller);
    c.Field("m_Fans", &M4_Item6::m_Fans);
    c.Field("m_RestartText", &M4_Item6::m_RestartText, IdKind::Text);
    c.Field("m_NoFanText", &M4_Item6::m_NoFanText, IdKind::Text);
}

void M4_Item6::RandomInit()
{
    const std::optional<Key> stored = GameDataMgr::GetIntArray(m_OperationName + "m_Key");
    // A stored answer of another length could never equal m_MyKey, so it is replaced by a new one.
    if (stored && stored->size() == m_MyKey.size())
        m_Key = *stored;
    else
        RandomKey();
    CycleLock::RandomInit();
    for (const Ref<Image>& lamp : {m_GreenLight, m_RedLight}) {
        if (lamp)
            lamp->SetAlpha(0);
    }
}

// The answer has a 1 at each button that the row names.
void M4_Item6::RandomKey()
{
    const int rows = static_cast<int>(m_AssignArray.size());
    int row = GameDataMgr::GetInt(m_ReadOperationName, -1);
    if ((row < 0 || row >= rows) && rows > 0) {
        row = Random::Range(0, rows);
        // Written back under the name it was read from, so that whoever reads that record finds
        // the row this answer is built on.
        GameDataMgr::SaveInt(m_ReadOperationName, row);
    }
    m_Key.assign(m_MyKey.size(), 0);
    if (row >= 0 && row < rows) {
        // With six buttons, a row of 1 and 4 gives 0, 1, 0, 0, 1, 0. The key holds no order, so
        // the buttons may be pressed in any.
        for (const int button : m_AssignArray[row].Array) {
            if (button >= 0 && button < std::ssize(m_Key))
                m_Key[button] = 1;
        }
    }
    SaveKey("m_Key", m_Key);
}

void M4_Item6::OnOpen()
{
    CycleLock::OnOpen();
    if (m_Controller) {
        // Ends a slide still running from an earlier opening, so that two never move the
        // controller at once.
        tween::Complete(m_Controller);
        tween::MoveAnchoredY(m_Controller, 0, kSlideIn);
    }
}

bool M4_Item6::IsBeforeAFan() const
{
    const Ref<PopBase> below = PopMgr::GetLaseTwoPopBase();
    // With no popup underneath, the answer is simply false.
    return below && std::ranges::find(m_Fans, below->m_OperationName) != m_Fans.end();
}

Outcome M4_Item6::Btn_TriggerClick(int button)
{
    const Outcome outcome = CycleLock::Btn_TriggerClick(button);
    // A refused press must not count towards kPresses.
    if (outcome == Outcome::Refused)
        return outcome;
    // Before the last press the lamp is green whether the button was right or not, so it gives
    // nothing away.
    if (++m_LightCount < kPresses) {
        Flash(m_GreenLight);
        return outcome;
    }
    if (m_MyKey == m_Key && IsBeforeAFan()) {
        const Ref<PopBase> fan = PopMgr::GetLaseTwoPopBase();
        fan->m_AssignCall();
        LockOpen();
        return outcome;
    }
    // Has to be read before InitSprite resets m_MyKey. It is true here only away from a fan: the
    // lamp is then green, but m_NoFanText is shown and the lock stays shut.
    const bool wasRight = m_MyKey == m_Key;
    InitSprite();
    Flash(wasRight ? m_GreenLight : m_RedLight);
    return outcome;
}

void M4_Item6::InitSprite()
{
    // Away from a fan, the code may be right and the remote simply pointed at nothing.
    ShowTop(IsBeforeAFan() ? m_RestartText : m_NoFanText);
    // Count and key are cleared together; a count left over would have the next entry judged too
    // early.
    m_LightCount = 0;
    SetMyKeyToInitKey();
    Show(m_MyKey);
}

// A button that is pressed stays down, darker.
void M4_Item6::Show(std::span<const int> key)
{
    for (int button = 0; button < std::ssize(m_Triggers) && button < std::ssize(key); ++button) {
        const bool isDown = key[button] != 0;
        m_Triggers[button]->SetColor(isDown ? Color{0.55f, 0.55f, 0.55f, 1} : Color{1, 1, 1, 1});
        m_Triggers[button]->GetNode().SetLocalScale(Vec3(isDown ? 0.9f : 1.0f));
    }
}

void M4_Item6::Flash(const Ref<Image>& lamp)
{
    if (!lamp)
        return;
    // A quick second press starts again from dark instead of fighting the flash before it; a full
    // flash takes 300 ms up and 300 ms down.
    tween::Kill(lamp);
    lamp->SetAlpha(0);
    Move(Sequence(this).Append(tween::Fade(lamp, 1, kFlash)).Append(tween::Fade(lamp, 0, kFlash)));
}

void M4_Item6::SetLightActive(bool active)
{
    if (m_RedLight)
        m_RedLight->SetAlpha(1);
    CycleLock::SetLightActive(active);
}

} // namespace lk
