/*
 * Runs the washing line by asking a WashingLine board, built afresh from the key and the held
 * place, what each tap means. Taking a piece down or hanging it back only moves its picture; an
 * exchange stores the new order at once and lets a routine play it out. Image i stands for place
 * i, not for a piece, so the routine ends by putting the images home and redrawing them from the
 * key.
 */
#include "chapters/late/rooftop/M4RWashLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kLiftTime = 200ms;
constexpr Seconds kCrossTime = 150ms;
// Where a piece hangs, and where it is held once taken down.
constexpr float kHangY = -100;
constexpr float kHeldY = 0;

} // namespace

void M4RWashLock::Describe(Class<M4RWashLock>& c)
{
    c.Field("m_WashImage", &M4RWashLock::m_WashImage);
    c.Field("m_WashSprite", &M4RWashLock::m_WashSprite);
    c.Field("m_MainWashImage", &M4RWashLock::m_MainWashImage);
    c.Field("m_MainWashSprite", &M4RWashLock::m_MainWashSprite);
    c.Field("m_ShadowImage", &M4RWashLock::m_ShadowImage);
    c.Field("m_ColorKeyArray", &M4RWashLock::m_ColorKeyArray);
}

WashingLine M4RWashLock::Board() const
{
    WashingLine line{m_MyKey, {}, m_TouchIndex};
    for (const CustomArrays& colours : m_ColorKeyArray)
        line.colours.push_back(colours.Array);
    return line;
}

void M4RWashLock::RandomInit()
{
    LockBase::RandomInit();
    // The home places come from the images as they hang now, and serve both HangAll and the slides
    // in Exchange. Clearing first keeps a second call from adding a second set.
    m_InitPostion.clear();
    for (const Ref<Image>& piece : m_WashImage)
        m_InitPostion.push_back(piece->GetNode().AnchoredPosition());
}

// Any line whose neighbours share a colour will do, not only the one that Skip shows.
bool M4RWashLock::IsWon() const
{
    const WashingLine line = Board();
    const auto isPiece = [&](int piece) { return piece >= 0 && piece < std::ssize(line.colours); };
    // A piece number without a colour list can never win, and the order of the tests keeps it from
    // reaching IsSolved.
    return std::ranges::all_of(line.order, isPiece) && line.IsSolved();
}

// Nothing is taken while two pieces change places.
Outcome M4RWashLock::Btn_TriggerClick(int place)
{
    if (IsMoving() || place < 0 || place >= std::ssize(m_MyKey) || place >= std::ssize(m_WashImage))
        return Outcome::Refused;
    WashingLine line = Board();
    // Read before the next lines overwrite m_TouchIndex, since Exchange needs the place that was
    // taken down earlier.
    const int held = m_TouchIndex;
    const WashingLine::Outcome outcome = line.TryMove(place);
    m_TouchIndex = line.chosen;
    switch (outcome) {
    case WashingLine::Outcome::Chosen:
        tween::Complete(Ref<Node>(m_WashImage[place]));
        if (place < std::ssize(m_ShadowImage))
            m_ShadowImage[place]->SetActive(false);
        Move(tween::MoveAnchoredY(m_WashImage[place], kHeldY, kLiftTime));
        // The key has not changed, so no move is reported even though the tap did something.
        return Outcome::Refused;
    case WashingLine::Outcome::Dropped:
        Move(tween::MoveAnchoredY(m_WashImage[place], kHangY, kLiftTime)
                 .OnComplete({this, [this, place] {
                                  if (place < std::ssize(m_ShadowImage))
                                      m_ShadowImage[place]->SetActive(true);
                              }}));
        return Outcome::Refused;
    case WashingLine::Outcome::Swapped:
    case WashingLine::Outcome::Solved:
        // Stored before the pieces start to move, so IsWon can judge the new order without waiting
        // for them.
        m_MyKey = line.order;
        Move(Exchange(held, place));
        return Outcome::Moved;
    case WashingLine::Outcome::Refused:
        break;
    }
    return Outcome::Refused;
}

Routine M4RWashLock::Exchange(int first, int second)
{
    const Ref<Node> a = m_WashImage.at(first);
    const Ref<Node> b = m_WashImage.at(second);
    tween::Complete(a);
    tween::Complete(b);
    if (second < std::ssize(m_ShadowImage))
        m_ShadowImage[second]->SetActive(false);
    co_await Move(tween::MoveAnchoredY(b, kHeldY, kLiftTime));
    // Not awaited, so that both pieces cross together. The wait on the next line covers both, as
    // they take the same time; the descent below works the same way.
    Move(tween::MoveAnchoredX(a, m_InitPostion.at(second).x, kCrossTime));
    co_await Move(tween::MoveAnchoredX(b, m_InitPostion.at(first).x, kCrossTime));
    Move(tween::MoveAnchoredY(b, kHangY, kCrossTime));
    co_await Move(tween::MoveAnchoredY(a, kHangY, kCrossTime));
    // After exchanging places 0 and 2, image 0 has slid to place 2 and image 2 to place 0. Show
    // sends both back to their own places with their sprites changed over, so the picture looks
    // the same.
    Show(m_MyKey);
}

void M4RWashLock::HangAll()
{
    for (int place = 0; place < std::ssize(m_WashImage) && place < std::ssize(m_InitPostion); ++place) {
        // A tween left running would pull the piece away again after it is put home.
        tween::Kill(Ref<Node>(m_WashImage[place]));
        m_WashImage[place]->GetNode().SetAnchoredPosition(m_InitPostion[place]);
    }
}

void M4RWashLock::Show(std::span<const int> key)
{
    HangAll();
    for (int place = 0; place < std::ssize(key); ++place) {
        const int piece = key[place];
        if (place < std::ssize(m_WashImage) && piece >= 0 && piece < std::ssize(m_WashSprite)) {
            m_WashImage[place]->SetSprite(m_WashSprite[piece]);
            m_WashImage[place]->SetNativeSize();
        }
        if (place < std::ssize(m_MainWashImage) && piece >= 0 && piece < std::ssize(m_MainWashSprite)) {
            m_MainWashImage[place]->SetSprite(m_MainWashSprite[piece]);
            m_MainWashImage[place]->SetNativeSize();
        }
    }
    // HangAll has just hung up the pieces, so the shadow hidden under a held one is due back.
    for (const Ref<Image>& shadow : m_ShadowImage)
        shadow->SetActive(true);
}

void M4RWashLock::LockReset()
{
    // Otherwise the next tap would still be paired with the piece held before the reset.
    m_TouchIndex = WashingLine::kNoChoice;
    KeyLock::LockReset();
}

void M4RWashLock::LockOpen()
{
    if (m_IsSkip)
        m_TouchIndex = WashingLine::kNoChoice;
    KeyLock::LockOpen();
}

} // namespace lk
