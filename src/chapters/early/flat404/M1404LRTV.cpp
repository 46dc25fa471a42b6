/*
 * Adds a channel to the rotating knobs of the base class. Whichever knob is tapped, the base
 * handles its turn first, then the dial and the channel go on by one and UpdateTV switches the
 * pictures in both views.
 */
#include "chapters/early/flat404/M1404LRTV.h"

#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr int kChannels = 4;
constexpr Vec3 kDialStep{0, 0, 90};
constexpr Seconds kDialTime = 150ms;

} // namespace

void M1404LRTV::Describe(Class<M1404LRTV>& c)
{
    c.Field("m_TV", &M1404LRTV::m_TV);
    c.Field("m_MainTV", &M1404LRTV::m_MainTV);
    c.Field("m_TVStr", &M1404LRTV::m_TVStr, IdKind::Text);
    c.Field("m_ChannelImage", &M1404LRTV::m_ChannelImage);
    c.Field("m_VisionChanel4", &M1404LRTV::m_VisionChanel4);
    c.Method("Btn_TV", &M1404LRTV::Btn_TV);
    c.Method("UpdateTV", &M1404LRTV::UpdateTV);
}

void M1404LRTV::RandomInit()
{
    LockRotateBase::RandomInit();
    m_Channel = 0;
    UpdateTV();
}

Outcome M1404LRTV::Btn_TriggerClick(int knob)
{
    const Outcome outcome = LockRotateBase::Btn_TriggerClick(knob);
    // The step is added to the dial's present angle. Finishing a turn still under way keeps quick
    // taps from leaving the dial between two channels.
    tween::Complete(m_ChannelImage);
    Move(tween::RotateLocal(m_ChannelImage, kDialStep, kDialTime, RotateMode::LocalAxisAdd));
    // Channel 3 goes back to 0, just as four steps of 90 degrees bring the dial full round.
    m_Channel = (m_Channel + 1) % kChannels;
    UpdateTV();
    return outcome;
}

void M1404LRTV::Btn_TV()
{
    ShowTop(m_TVStr.at(m_Channel));
}

void M1404LRTV::UpdateTV()
{
    for (int channel = 0; channel < kChannels; ++channel) {
        m_TV.at(channel)->SetActive(channel == m_Channel);
        m_MainTV.at(channel)->SetActive(channel == m_Channel);
    }
    m_VisionChanel4->SetActive(m_Channel == kChannels - 1);
}

} // namespace lk
