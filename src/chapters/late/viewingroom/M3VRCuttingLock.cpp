/*
 * Runs a cutting game in which scissors glide in a straight line until a button turns them. While
 * a cut is on, M3VRScissorLine stamps the picture under the scissors and reports each collider it
 * meets: a checkpoint goes to SetMykeyForValue, which marks the key and tests it, and anything
 * else goes to GameOver. A failed cut plays a line of dialogue and then PutBack restores the
 * start. m_IsPlaying lets turns and hits count, and m_IsFailing holds off a new cut until the
 * restore is done.
 */
#include "chapters/late/viewingroom/M3VRCuttingLock.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimatorBase.h"

namespace lk {
namespace {

constexpr Seconds kScrapFalls = 1s;
constexpr Seconds kScrapsGo = 500ms;
constexpr int kCutting = 1;
constexpr int kIdle = 0;

} // namespace

// The brush

void M3VRScissorLine::Describe(Class<M3VRScissorLine>& c)
{
    c.Field("m_DrawShape", &M3VRScissorLine::m_DrawShape);
    c.Field("m_DrawType", &M3VRScissorLine::m_DrawType);
    c.Field("m_BrushScale", &M3VRScissorLine::m_BrushScale);
    c.Field("m_rawImage", &M3VRScissorLine::m_rawImage);
    c.Field("m_M3VRCuttingLock", &M3VRScissorLine::m_M3VRCuttingLock);
}

void M3VRScissorLine::Start()
{
    InitTex();
}

void M3VRScissorLine::InitTex()
{
    if (m_Brush || !m_rawImage)
        return;
    const ScratchSheet::Mode mode =
        m_DrawType == DrawType::Draw ? ScratchSheet::Mode::Paint : ScratchSheet::Mode::Erase;
    // Half the scale, but at least 1: a scale of 25 gives 12, and a scale of 1 would otherwise
    // give 0.
    m_Brush = TextureBrush::On(*m_rawImage, mode, glm::ivec2(std::max(1, m_BrushScale / 2)));
}

void M3VRScissorLine::InitDraw()
{
    // A brush made just now has nothing to restore, so creating it is enough.
    if (!m_Brush)
        return InitTex();
    m_Brush->Restore();
}

// The square under the scissors, whatever the shape asked for.
void M3VRScissorLine::LateUpdate()
{
    if (!m_IsCutting || !m_Brush || !m_rawImage)
        return;
    const Vec3 world = GetNode().WorldPosition();
    if (const std::optional<Vec2> local = m_rawImage->GetNode().WorldToLocal(Vec2(world)))
        m_Brush->Stamp(*local, TextureBrush::Shape::Box);
}

void M3VRScissorLine::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (!m_IsCutting || !other || !m_M3VRCuttingLock)
        return;
    const std::string& name = other->GetNode().Name();
    // The collider's node name decides: "3" is checkpoint 3, while a longer name such as "10" or
    // "Edge" ends the cut. Renaming a node in the scene changes the rules of the game.
    if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + M3VRCuttingLock::kCheckpoints)
        m_M3VRCuttingLock->SetMykeyForValue(name[0] - '0');
    else
        m_M3VRCuttingLock->GameOver();
}

// The lock

void M3VRCuttingLock::Describe(Class<M3VRCuttingLock>& c)
{
    c.Field("m_ScissorTrans", &M3VRCuttingLock::m_ScissorTrans);
    c.Field("m_ScissorDirection", &M3VRCuttingLock::m_ScissorDirection);
    c.Field("m_MaxDistance", &M3VRCuttingLock::m_MaxDistance);
    c.Field("m_Speed", &M3VRCuttingLock::m_Speed);
    c.Field("m_M3VRScissorLine", &M3VRCuttingLock::m_M3VRScissorLine);
    c.Field("m_ScissorAnim", &M3VRCuttingLock::m_ScissorAnim);
    c.Field("m_BeginGame", &M3VRCuttingLock::m_BeginGame);
    c.Field("m_CutOut", &M3VRCuttingLock::m_CutOut);
    c.Field("m_DirectionButton", &M3VRCuttingLock::m_DirectionButton);
    c.Field("m_DebrisImage", &M3VRCuttingLock::m_DebrisImage);
    c.Method("BeginGame", &M3VRCuttingLock::BeginGame);
}

float M3VRCuttingLock::RotationOf(ScissorDirection direction)
{
    // Indexed by the value of ScissorDirection, as is the table in OffsetOf; both must keep the
    // enum's order. Index 4 is 45 degrees here and {1, 1} there.
    constexpr std::array kRotations{90.0f, 270.0f, 180.0f, 0.0f, 45.0f, 315.0f, 135.0f, 225.0f};
    return kRotations.at(static_cast<std::size_t>(direction));
}

Vec2 M3VRCuttingLock::OffsetOf(ScissorDirection direction, float d)
{
    // A diagonal covers about 1.41 times d, in the same time as a straight move, so the scissors
    // run faster on it.
    constexpr std::array<Vec2, 8> kWays{Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0},
                                        Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}};
    return kWays.at(static_cast<std::size_t>(direction)) * d;
}

void M3VRCuttingLock::InitOnce()
{
    m_ScissorInitPosit = m_ScissorTrans->AnchoredPosition();
    m_ScissorRotation = m_ScissorTrans->LocalAngles().z;
    LockBase::InitOnce();
    if (m_DirectionButton)
        m_DirectionButton->SetActive(false);
}

void M3VRCuttingLock::OpenInit()
{
    LockBase::OpenInit();
    if (m_BeginGame)
        m_BeginGame->SetActive(false);
    if (m_ScissorTrans)
        m_ScissorTrans->SetActive(false);
    for (const Ref<Image>& scrap : m_DebrisImage)
        scrap->SetAlpha(0);
    if (m_CutOut)
        m_CutOut->SetActive(true);
}

void M3VRCuttingLock::BeginGame()
{
    // A start during the failure dialogue would be undone by the PutBack that follows it, hence
    // m_IsFailing.
    if (IsSolved() || m_IsPlaying || m_IsFailing || !AcceptsTap())
        return;
    m_BeginGame->SetActive(false);
    m_DirectionButton->SetActive(true);
    m_IsPlaying = true;
    if (m_M3VRScissorLine)
        m_M3VRScissorLine->SetCutting(true);
    MoveIn(ScissorDirection::ScissorDirectionRight);
}

Outcome M3VRCuttingLock::Btn_TriggerClick(int direction)
{
    // The upper bound also keeps the direction tables from throwing on a bad index.
    if (!m_IsPlaying || direction < 0 || direction > static_cast<int>(ScissorDirection::ScissorDirectionLeftDown))
        return Outcome::Refused;
    MoveIn(static_cast<ScissorDirection>(direction));
    return Outcome::Moved;
}

void M3VRCuttingLock::MoveIn(ScissorDirection direction)
{
    if (m_ScissorAnim)
        m_ScissorAnim->PlayAnim(kCutting);
    // The old movement has to end first, or two tweens would write the same position.
    StopScissors();
    m_ScissorTrans->SetAngle(RotationOf(direction));
    const Vec2 to = m_ScissorTrans->AnchoredPosition() + OffsetOf(direction, static_cast<float>(m_MaxDistance));
    // m_Speed is the time in seconds for the whole distance, so a larger value is slower: 1000
    // units at 10 make 100 a second. Each turn sets out afresh for the full m_MaxDistance from
    // where the scissors are.
    m_Movement = tween::MoveAnchored(m_ScissorTrans, to, Seconds(std::max(1, m_Speed))).SetEase(Ease::Linear);
    m_ScissorDirection = direction;
}

void M3VRCuttingLock::StopScissors()
{
    m_Movement.Kill();
}

void M3VRCuttingLock::SetMykeyForValue(int k)
{
    if (IsSolved() || !m_IsPlaying || k < 0 || k >= std::ssize(m_MyKey))
        return;
    m_MyKey[k] = 1;
    // Scrap k lies between checkpoints k and k + 1, so the one to drop depends on the end where
    // the cut began. From 6, reaching 5 drops scrap 5 and reaching 1 drops scrap 1; from 0,
    // reaching 1 drops scrap 0 and reaching 5 drops scrap 4. At the far end both flags are false,
    // and the last scrap is left to LockOpen.
    const bool fromSix = m_MyKey.size() > 6 && m_MyKey[6] == 1 && m_MyKey[0] != 1;
    const bool fromNought = m_MyKey[0] == 1 && (m_MyKey.size() <= 6 || m_MyKey[6] != 1);
    if (fromSix && k <= 5 && k < std::ssize(m_DebrisImage))
        tween::Fade(m_DebrisImage[k], 0, kScrapFalls);
    if (fromNought && k >= 1 && k - 1 < std::ssize(m_DebrisImage))
        tween::Fade(m_DebrisImage[k - 1], 0, kScrapFalls);
    EqualsLockOpen();
}

void M3VRCuttingLock::GameOver()
{
    // Once m_IsPlaying is cleared, further hits are ignored, so one failure starts one dialogue.
    if (IsSolved() || !m_IsPlaying)
        return;
    m_IsPlaying = false;
    m_IsFailing = true;
    StopScissors();
    if (m_M3VRScissorLine)
        m_M3VRScissorLine->SetCutting(false);
    if (m_ScissorAnim)
        m_ScissorAnim->PlayAnim(kIdle);
    StartRoutine(StartAgain());
}

Routine M3VRCuttingLock::StartAgain()
{
    // Whatever happens to the pop meanwhile, the photograph is whole again at the end.
    struct Restore {
        M3VRCuttingLock& lock;
        // A coroutine destroyed while it waits still destroys its locals, so PutBack runs even if
        // the dialogue never returns. The reference requires the lock to outlive the routine.
        ~Restore() { lock.PutBack(); }
    } restore{*this};
    co_await ChatNoSave("C3_031");
}

void M3VRCuttingLock::PutBack()
{
    StopScissors();
    m_IsPlaying = false;
    // Cutting ends before the scissors are moved home, so the brush neither stamps there nor
    // reports what they touch.
    if (m_M3VRScissorLine)
        m_M3VRScissorLine->SetCutting(false);
    for (const Ref<Image>& scrap : m_DebrisImage) {
        // A fade still running would pull the scrap back towards 0 after its alpha is set.
        tween::Complete(scrap);
        scrap->SetAlpha(1);
    }
    SetMyKeyToInitKey();
    m_ScissorTrans->SetAngle(m_ScissorRotation);
    m_ScissorTrans->SetAnchoredPosition(m_ScissorInitPosit);
    if (m_M3VRScissorLine)
        m_M3VRScissorLine->InitDraw();
    m_BeginGame->SetActive(true);
    m_DirectionButton->SetActive(false);
    m_IsFailing = false;
}

// A cut left half done when the pop closes starts again next time.
void M3VRCuttingLock::OnClose()
{
    // A cut that has already failed is no longer playing and is left to StartAgain, whose Restore
    // puts things back.
    if (m_IsPlaying && !IsSolved()) {
        if (m_ScissorAnim)
            m_ScissorAnim->PlayAnim(kIdle);
        PutBack();
    }
    LockBase::OnClose();
}

void M3VRCuttingLock::LockOpen()
{
    if (IsSolved())
        return;
    for (const Ref<Image>& scrap : m_DebrisImage)
        tween::Fade(scrap, 0, kScrapsGo);
    // A skip can come before any cut has begun, with the start button still showing; in a played
    // cut BeginGame has hidden it.
    if (m_IsSkip) {
        if (m_ScissorAnim)
            m_ScissorAnim->PlayAnim(kIdle);
        m_BeginGame->SetActive(false);
    }
    StopScissors();
    m_IsPlaying = false;
    if (m_M3VRScissorLine)
        m_M3VRScissorLine->SetCutting(false);
    m_ScissorTrans->SetActive(false);
    m_DirectionButton->SetActive(false);
    if (m_CutOut) {
        m_CutOut->SetActive(true);
        // Starts unseen and fades in over the same time as the scraps fade out.
        m_CutOut->SetAlpha(0);
        tween::Fade(m_CutOut, 1, kScrapsGo);
    }
    LockBase::LockOpen();
}

} // namespace lk
