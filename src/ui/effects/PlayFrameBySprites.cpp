/*
 * Plays a list of sprites on an image as a frame animation. Play starts the AnimStart routine,
 * which waits out the delay, hands over to the forward or ping-pong routine and then calls End to
 * apply the chosen end type. Stop cancels the routine before it reaches End, so the end type is
 * then not applied.
 */
#include "ui/effects/PlayFrameBySprites.h"

#include "core/extensions/UiExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

namespace {

constexpr const char* kRoutineName = "AnimStart";
constexpr Seconds kFadeTime = 1s;

} // namespace

void PlayFrameBySprites::Describe(Class<PlayFrameBySprites>& c)
{
    c.Field("m_MyImage", &PlayFrameBySprites::m_MyImage);
    c.Field("m_SpriteList", &PlayFrameBySprites::m_SpriteList);
    c.Field("m_PlayType", &PlayFrameBySprites::m_PlayType);
    c.Field("m_EndType", &PlayFrameBySprites::m_EndType);
    c.Field("m_PlaySpd", &PlayFrameBySprites::m_PlaySpd);
    c.Field("m_PlayOnEnable", &PlayFrameBySprites::m_PlayOnEnable);
    c.Field("m_Delay", &PlayFrameBySprites::m_Delay);
    c.Field("m_RepeatTime", &PlayFrameBySprites::m_RepeatTime);

    c.Method("Play", &PlayFrameBySprites::Play);
    c.Method("Stop", &PlayFrameBySprites::Stop);
    c.Method("End", &PlayFrameBySprites::End);
    c.Method("ShowImage", &PlayFrameBySprites::ShowImage);
    c.Method("ShowLastImage", &PlayFrameBySprites::ShowLastImage);
    c.Method("SetEnabled", &PlayFrameBySprites::SetEnabled);
    c.Method("Show", &PlayFrameBySprites::Show);
    c.Method("Hide", &PlayFrameBySprites::Hide);
    c.Method("Visiable", &PlayFrameBySprites::Visiable);
    c.Method("InVisiable", &PlayFrameBySprites::InVisiable);
}

void PlayFrameBySprites::OnEnable()
{
    if (m_PlayOnEnable)
        Play();
}

Ref<Image> PlayFrameBySprites::MyImage()
{
    if (!m_MyImage)
        m_MyImage = GetComponent<Image>();
    return m_MyImage;
}

void PlayFrameBySprites::Play()
{
    // The frame routines use m_MyImage directly, so it has to be looked up before they start.
    MyImage();
    // Calling Play again starts over instead of running two routines on one image.
    Stop();
    // On an inactive node nothing is queued; enabling it later plays only if m_PlayOnEnable is
    // set.
    if (GetNode().IsActiveInHierarchy())
        StartRoutine(AnimStart(), kRoutineName);
}

void PlayFrameBySprites::Stop()
{
    StopRoutine(kRoutineName);
}

Routine PlayFrameBySprites::AnimStart()
{
    // An empty list skips the delay and the frames, yet still reaches End.
    if (!m_SpriteList.empty()) {
        if (m_Delay > 0s) {
            SetEnabled(false);
            co_await m_Delay;
            SetEnabled(true);
        }
        if (m_PlayType == PlayFrameType::Forward)
            co_await PlayForward();
        else if (m_PlayType == PlayFrameType::PingPong)
            co_await PlayPingPong();
    }
    End();
}

Routine PlayFrameBySprites::PlayForward()
{
    // A count of 2 goes 2, 1, 0 and gives two passes. A negative count never changes, so it loops
    // until stopped and End is not reached; 0 shows no frame.
    for (int passes = m_RepeatTime; passes != 0; passes -= passes > 0) {
        for (const auto& frame : m_SpriteList) {
            m_MyImage->SetSprite(frame);
            co_await m_PlaySpd;
        }
    }
}

Routine PlayFrameBySprites::PlayPingPong()
{
    const int last = static_cast<int>(m_SpriteList.size()) - 1;
    int index = 0;
    int direction = 1;
    // The count is of turns at either end, not of round trips. With three frames and a count of 2
    // it shows 0, 1, 2, 1, 0; a negative count goes on until stopped.
    for (int turns = m_RepeatTime; turns != 0;) {
        m_MyImage->SetSprite(m_SpriteList.at(index));
        if (index + direction < 0 || index + direction > last) {
            direction = -direction;
            turns -= turns > 0;
        }
        // Matters for a single frame, where both directions lead out of the list: the index stays
        // 0 and each step counts as a turn.
        index = std::clamp(index + direction, 0, last);
        co_await m_PlaySpd;
    }
}

void PlayFrameBySprites::End()
{
    switch (m_EndType) {
    case PlayFrameEndType::None:
        break;
    case PlayFrameEndType::Disable:
        SetActive(false);
        break;
    case PlayFrameEndType::Destroy:
        GetNode().Destroy();
        break;
    case PlayFrameEndType::Hide:
        Hide();
        break;
    case PlayFrameEndType::ShowLast:
        // A ping-pong with an even count finishes on the first frame, so this switches the picture
        // to the last one.
        ShowLastImage();
        break;
    }
}

void PlayFrameBySprites::ShowImage()
{
    if (!m_SpriteList.empty())
        MyImage()->SetSprite(m_SpriteList.front());
}

void PlayFrameBySprites::ShowLastImage()
{
    if (!m_SpriteList.empty())
        MyImage()->SetSprite(m_SpriteList.back());
}

void PlayFrameBySprites::SetEnabled(bool enabled)
{
    MyImage()->SetEnabled(enabled);
}

void PlayFrameBySprites::Show()
{
    Extension::Show(MyImage(), kFadeTime);
}

void PlayFrameBySprites::Hide()
{
    Extension::Hide(MyImage(), kFadeTime);
}

void PlayFrameBySprites::Visiable() const
{
    // Unlike Show and Hide, this does not look the image up, so it does nothing until m_MyImage is
    // set.
    if (m_MyImage)
        Extension::Visiable(m_MyImage);
}

void PlayFrameBySprites::InVisiable() const
{
    if (m_MyImage)
        Extension::InVisiable(m_MyImage);
}

} // namespace lk
