/*
 * Runs a puzzle in which taps fill cups step by step until their levels match m_Key. m_MyKey holds
 * the level of each cup and changes as soon as a tap is accepted; Pour or Empty then plays the
 * matching animation. Show draws any key at once, without animation, and brings cups and kettle
 * back to rest. LockComplete is the one way to the finished look, whether the lock is solved now,
 * skipped, or opened again later.
 */
#include "chapters/late/hall/M4VRTeaTableLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace lk {
namespace {

constexpr Seconds kBeforePour = 300ms;
constexpr Seconds kPourTime = 500ms;
constexpr Seconds kSlideTime = 500ms;
// The anchored y to which a cup slides away; its place on the table is y 0, which Show and Empty
// both rely on.
constexpr float kCupGone = -800;
constexpr float kTilt = 28;
const std::string kPourSound = "Pour";

} // namespace

void M4VRTeaTableLock::Describe(Class<M4VRTeaTableLock>& c)
{
    c.Field("m_Teacup", &M4VRTeaTableLock::m_Teacup);
    c.Field("m_WaterImage", &M4VRTeaTableLock::m_WaterImage);
    c.Field("m_KettleAnim", &M4VRTeaTableLock::m_KettleAnim);
    c.Field("m_BottomImage", &M4VRTeaTableLock::m_BottomImage);
    c.Field("m_StrokeSprite", &M4VRTeaTableLock::m_StrokeSprite);
    c.Field("m_RisenSprite", &M4VRTeaTableLock::m_RisenSprite);
    c.Field("m_Text", &M4VRTeaTableLock::m_Text);
    c.Method("LockComplete", &M4VRTeaTableLock::LockComplete);
}

// Level 1 gives 0.5 and each further level adds 0.2, up to 1.1 at level 4. Level 0 and any value
// out of range give 0, which makes the water vanish.
float M4VRTeaTableLock::GetScale(int value)
{
    switch (value) {
    case 1:
        return 0.5f;
    case 2:
        return 0.7f;
    case 3:
        return 0.9f;
    case 4:
        return 1.1f;
    default:
        return 0;
    }
}

void M4VRTeaTableLock::RandomInit()
{
    CycleLock::RandomInit();
    // Taken while the kettle is at rest, because Pour and Show send it back to this place.
    if (m_KettleAnim)
        m_KettlePlace = m_KettleAnim->AnchoredPosition();
    if (m_Text) {
        std::string digits = "茶顺序";
        // The values follow one another without a gap: a key of 2, 1, 4, 3 adds "2143".
        for (const int value : m_Key)
            digits += std::to_string(value);
        m_Text->SetText(digits);
    }
}

void M4VRTeaTableLock::CloseInit()
{
    CycleLock::CloseInit();
    ShowBottoms(false);
}

void M4VRTeaTableLock::OpenInit()
{
    CycleLock::OpenInit();
    LockComplete();
}

void M4VRTeaTableLock::OnOpen()
{
    CycleLock::OnOpen();
    if (IsComplete())
        LockComplete();
}

void M4VRTeaTableLock::Show(std::span<const int> key)
{
    for (int cup = 0; cup < std::ssize(key); ++cup) {
        if (cup < std::ssize(m_WaterImage)) {
            // Without this, a pour still under way would go on scaling the water after the new
            // level is set.
            tween::Kill(m_WaterImage[cup]);
            m_WaterImage[cup]->SetLocalScale(Vec3(GetScale(key[cup])));
        }
        if (cup < std::ssize(m_Teacup)) {
            tween::Kill(m_Teacup[cup]);
            m_Teacup[cup]->SetAnchoredPosition({m_Teacup[cup]->AnchoredPosition().x, 0});
        }
    }
    if (m_KettleAnim) {
        tween::Kill(m_KettleAnim);
        m_KettleAnim->SetAnchoredPosition(m_KettlePlace);
        m_KettleAnim->SetAngle(0);
    }
}

// While it waits, a cup's bottom shows its strokes; once all are poured, the picture that rises in the tea.
void M4VRTeaTableLock::ShowBottoms(bool isRisen)
{
    for (int cup = 0; cup < std::ssize(m_BottomImage) && cup < std::ssize(m_Key); ++cup) {
        const auto& sprites = isRisen ? m_RisenSprite : m_StrokeSprite;
        // Strokes are chosen by the cup's answer, risen pictures by the cup itself: if the answer
        // for cup 2 is 3, it shows stroke sprite 3 while waiting and risen sprite 2 afterwards.
        const int index = isRisen ? cup : m_Key[cup];
        if (index >= 0 && index < std::ssize(sprites))
            m_BottomImage[cup]->SetSprite(sprites[index]);
    }
}

void M4VRTeaTableLock::LockComplete()
{
    // Copying the answer first makes this right after a skip too, when the cups may stand at any
    // level.
    m_MyKey = m_Key;
    Show(m_MyKey);
    ShowBottoms(true);
}

Outcome M4VRTeaTableLock::Btn_TriggerClick(int cup)
{
    if (IsMoving())
        return Outcome::Refused;
    const std::optional<int> next = Next(cup);
    if (!next)
        return Outcome::Refused;
    m_MyKey[cup] = *next;
    // Kept for IsWon, which has no other way to tell an emptying from a pour.
    m_IsEmptied = *next == 0;
    Move(m_IsEmptied ? Empty(cup) : Pour(cup, *next));
    return Outcome::Moved;
}

// The kettle sets off and tilts without being waited for. The water starts to rise after 300 ms,
// while the kettle still has 200 ms to go, and is up at 800 ms; the way back takes another 500 ms,
// so a pour lasts about 1.3 s.
Routine M4VRTeaTableLock::Pour(int cup, int value)
{
    if (m_KettleAnim && cup < std::ssize(m_Triggers)) {
        // Only x comes from the cup's button; the kettle keeps its own height.
        const Vec2 over{m_Triggers[cup]->GetNode().AnchoredPosition().x, m_KettlePlace.y};
        Move(tween::MoveAnchored(m_KettleAnim, over, kPourTime));
        Move(tween::RotateLocal(m_KettleAnim, {0, 0, kTilt}, kPourTime));
    }
    co_await kBeforePour;
    PlayEffect(kPourSound);
    if (cup < std::ssize(m_WaterImage))
        co_await Move(tween::Scale(m_WaterImage[cup], GetScale(value), kPourTime));
    if (m_KettleAnim) {
        Move(tween::MoveAnchored(m_KettleAnim, m_KettlePlace, kPourTime));
        co_await Move(tween::RotateLocal(m_KettleAnim, {0, 0, 0}, kPourTime));
    }
}

// Too full: the cup is taken away and brought back empty.
Routine M4VRTeaTableLock::Empty(int cup)
{
    if (cup >= std::ssize(m_Teacup))
        co_return;
    const Ref<Node> teacup = m_Teacup[cup];
    teacup->SetAsLastSibling();
    co_await Move(tween::MoveAnchoredY(teacup, kCupGone, kSlideTime));
    // The water goes while the cup is out at kCupGone, so it comes back empty instead of draining
    // in view.
    if (cup < std::ssize(m_WaterImage))
        m_WaterImage[cup]->SetLocalScale(Vec3(0));
    co_await Move(tween::MoveAnchoredY(teacup, 0, kSlideTime));
}

// Judged after a pour only: a cup that is emptied never opens the table.
bool M4VRTeaTableLock::IsWon() const
{
    return !m_IsEmptied && CycleLock::IsWon();
}

void M4VRTeaTableLock::LockOpen()
{
    if (IsSolved())
        return;
    CycleLock::LockOpen();
    // Asked again because the finished look belongs only to a lock that the base has really
    // opened.
    if (IsSolved())
        LockComplete();
}

} // namespace lk
