/*
 * Exchanges cakes in a tray by taps and keeps a second set of pictures in step with the key.
 * Swapping::Tap settles what a tap does to the key, and Btn_TriggerClick then moves the cakes to
 * match. The images keep their home places, and an exchange changes only the pictures on them.
 */
#include "chapters/late/staircase/M4SMooncakeLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {
namespace {

constexpr Seconds kLiftTime = 200ms;
const std::string kMouldyCake = "T4_0_1";

} // namespace

void M4SMooncakeLock::Describe(Class<M4SMooncakeLock>& c)
{
    c.Field("m_MainChooseImage", &M4SMooncakeLock::m_MainChooseImage);
    c.Field("m_ChooseImage", &M4SMooncakeLock::m_ChooseImage);
    c.Field("m_Sprites", &M4SMooncakeLock::m_Sprites);
    c.Field("m_MoveRrans", &M4SMooncakeLock::m_MoveRrans);
    c.Method("Btn_Bad", &M4SMooncakeLock::Btn_Bad);
}

void M4SMooncakeLock::InitOnce()
{
    // Show and the slide home both rely on these places, so they are taken before any cake is
    // lifted.
    for (const Ref<Image>& cake : m_ChooseImage)
        m_InitPosition.push_back(cake->GetNode().AnchoredPosition());
    LockBase::InitOnce();
}

void M4SMooncakeLock::CloseInit()
{
    m_ChooseIndex = Swapping::kNoChoice;
    KeyLock::CloseInit();
}

Outcome M4SMooncakeLock::Btn_TriggerClick(int place)
{
    if (place < 0 || place >= std::ssize(m_MyKey) || place >= std::ssize(m_ChooseImage))
        return Outcome::Refused;
    // Kept from before the tap, since Tap is handed the choice itself and the slide home needs the
    // old one.
    const int lifted = m_ChooseIndex;
    const Outcome outcome = Swapping::Tap(m_MyKey, m_ChooseIndex, place);
    if (lifted == Swapping::kNoChoice) {
        // A cake still sliding home is set down first, so that two moves do not pull at it.
        tween::Complete(Ref<Node>(m_ChooseImage[place]));
        if (place < std::ssize(m_MoveRrans))
            Move(tween::MoveAnchored(m_ChooseImage[place], m_MoveRrans[place]->AnchoredPosition(), kLiftTime));
        return outcome;
    }
    // Only the lifted cake slides. With 1 lifted and 3 tapped, image 1 goes home wearing the
    // picture from 3, while image 3 changes where it lies.
    Move(tween::MoveAnchored(m_ChooseImage.at(lifted), m_InitPosition.at(lifted), kLiftTime));
    if (outcome == Outcome::Moved)
        Swapping::ShowPictures(m_ChooseImage, m_Sprites, m_MyKey, Swapping::TileSize::Keep);
    Swapping::ShowPictures(m_MainChooseImage, m_Sprites, m_MyKey, Swapping::TileSize::Keep);
    return outcome;
}

void M4SMooncakeLock::Show(std::span<const int> key)
{
    for (int place = 0; place < std::ssize(m_ChooseImage) && place < std::ssize(m_InitPosition); ++place) {
        tween::Kill(Ref<Node>(m_ChooseImage[place]));
        m_ChooseImage[place]->GetNode().SetAnchoredPosition(m_InitPosition[place]);
    }
    Swapping::ShowPictures(m_ChooseImage, m_Sprites, key, Swapping::TileSize::Keep);
    Swapping::ShowPictures(m_MainChooseImage, m_Sprites, key, Swapping::TileSize::Keep);
}

void M4SMooncakeLock::PutBack()
{
    m_ChooseIndex = Swapping::kNoChoice;
    Show(m_MyKey);
}

void M4SMooncakeLock::LockReset()
{
    PutBack();
    KeyLock::LockReset();
}

void M4SMooncakeLock::LockOpen()
{
    // After a winning exchange the last cake may still be sliding home, so only a skip puts it
    // back at once.
    if (m_IsSkip)
        PutBack();
    KeyLock::LockOpen();
}

void M4SMooncakeLock::Btn_Bad()
{
    ShowTop(kMouldyCake);
}

} // namespace lk
