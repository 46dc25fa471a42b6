/*
 * Exchanges books on the shelf by taps: the first lifts a book, the second lowers it again or
 * swaps two entries of the key and drops both books into each other's places. The layout is
 * switched off as soon as a book is handled, so that tweens can move it freely. Show ends an
 * exchange by repainting the places from the key and switching the layout on again.
 */
#include "chapters/late/room1/M4R1BookLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {
namespace {

constexpr Seconds kLiftTime = 200ms;
constexpr Seconds kDropTime = 150ms;
// How far above the shelf a book's foot is when taken out, and when passing over the others.
constexpr float kOutY = 100;
constexpr float kOverY = 300;

} // namespace

void M4R1BookLock::Describe(Class<M4R1BookLock>& c)
{
    c.Field("m_BookImage", &M4R1BookLock::m_BookImage);
    c.Field("m_BookSprite", &M4R1BookLock::m_BookSprite);
    c.Field("m_Group", &M4R1BookLock::m_Group);
    c.Field("m_ShelfCopy", &M4R1BookLock::m_ShelfCopy);
    c.Field("m_ShelfSprite", &M4R1BookLock::m_ShelfSprite);
}

void M4R1BookLock::RandomInit()
{
    // The list is emptied first, so that a second draw replaces the places instead of adding to
    // them.
    LockBase::RandomInit();
    m_InitPoisiton.clear();
    for (const Ref<Image>& book : m_BookImage)
        m_InitPoisiton.push_back(book->GetNode().AnchoredPosition());
}

void M4R1BookLock::UpdateBookPositon()
{
    for (int place = 0; place < std::ssize(m_BookImage) && place < std::ssize(m_InitPoisiton); ++place)
        m_BookImage[place]->GetNode().SetAnchoredPosition(m_InitPoisiton[place]);
}

// The shelf places the books side by side, except while one is handled.
void M4R1BookLock::SetShelved(bool shelved)
{
    if (!m_Group)
        return;
    m_Group->SetEnabled(shelved);
    if (const Ref<SizeFitter> fitter = m_Group->GetComponent<SizeFitter>())
        fitter->SetEnabled(shelved);
}

// A tap while a book is on its way is not taken, since the exchange still has to end.
Outcome M4R1BookLock::Btn_TriggerClick(int place)
{
    if (IsMoving() || place < 0 || place >= std::ssize(m_MyKey) || place >= std::ssize(m_BookImage))
        return Outcome::Refused;
    // The height is read only while the layout holds the books. Without this test, a second tap on
    // a lifted book would take its raised foot, 100 too high, for the shelf.
    if (m_Group && m_Group->IsEnabled())
        m_ShelfY = m_BookImage[place]->GetNode().AnchoredPosition().y;
    SetShelved(false);
    const int taken = m_TouchIndex;
    if (taken == Swapping::kNoChoice) {
        m_TouchIndex = place;
        Move(tween::MoveAnchoredY(m_BookImage[place], m_ShelfY + kOutY, kLiftTime));
        return Outcome::Refused;
    }
    m_TouchIndex = Swapping::kNoChoice;
    if (taken == place) {
        Move(tween::MoveAnchoredY(m_BookImage[place], m_ShelfY, kLiftTime));
        return Outcome::Refused;
    }
    // The key changes before the books move: taps on places 0 and 2 turn 2, 0, 1 into 1, 0, 2.
    // Show reads the new order once both are down.
    std::swap(m_MyKey.at(taken), m_MyKey[place]);
    Move(Exchange(taken, place));
    return Outcome::Moved;
}

Routine M4R1BookLock::Exchange(int first, int second)
{
    const Ref<Node> a = m_BookImage.at(first);
    const Ref<Node> b = m_BookImage.at(second);
    // The triggers give the x of each place, and each book starts its drop above the other's
    // place.
    const float aX = m_Triggers.at(second)->GetNode().AnchoredPosition().x;
    const float bX = m_Triggers.at(first)->GetNode().AnchoredPosition().x;
    a->SetAnchoredPosition({aX, m_ShelfY + kOverY});
    b->SetAnchoredPosition({bX, m_ShelfY + kOverY});
    Move(tween::MoveAnchoredY(b, m_ShelfY, kDropTime));
    // Both drops last equally long, so waiting for this one covers the other too.
    co_await Move(tween::MoveAnchoredY(a, m_ShelfY, kDropTime));
    Show(m_MyKey);
}

void M4R1BookLock::Show(std::span<const int> key)
{
    for (int place = 0; place < std::ssize(key) && place < std::ssize(m_BookImage); ++place) {
        const Ref<Image> book = m_BookImage[place];
        tween::Kill(Ref<Node>(book));
        if (key[place] >= 0 && key[place] < std::ssize(m_BookSprite)) {
            book->SetSprite(m_BookSprite[key[place]]);
            book->SetNativeSize();
        }
        // Only the height is set here. After an exchange the two images stand in each other's
        // places, and their x is left to the layout.
        book->GetNode().SetAnchoredPosition({book->GetNode().AnchoredPosition().x, m_ShelfY});
        const Ref<Image> copy = PartAt(m_ShelfCopy, place);
        if (copy && key[place] >= 0 && key[place] < std::ssize(m_ShelfSprite))
            copy->SetSprite(m_ShelfSprite[key[place]]);
    }
    SetShelved(true);
}

void M4R1BookLock::LockReset()
{
    m_TouchIndex = Swapping::kNoChoice;
    KeyLock::LockReset();
}

void M4R1BookLock::LockOpen()
{
    // An exchange has already cleared the choice, but a skip can come while a book is still out.
    if (m_IsSkip)
        m_TouchIndex = Swapping::kNoChoice;
    KeyLock::LockOpen();
}

} // namespace lk
