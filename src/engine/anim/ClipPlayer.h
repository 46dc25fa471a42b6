#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace lk {

// Plays one of its clips at a time, while it is active and enabled. A clip that does not loop ends on its last frame.
class ClipPlayer : public Component {
public:
    static void Describe(Class<ClipPlayer>& c);

    // From its start, which shows at once.
    void Play(const std::string& clipName);
    // Leaves everything as it stands.
    void Stop();

    bool IsPlaying() const { return m_Playing; }
    // The clip that plays or played last; at first, the first. None if there are no clips.
    const Clip* CurrentClip() const;

    // At 0 the clip stands still; an event that sets 0 holds it at that very moment.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = std::max(speed, 0.0f); }

    Seconds Time() const { return m_Time; }
    // Shows that moment of the current clip. The events before it do not fire.
    void SetTime(Seconds time);

    const std::vector<Clip>& Clips() const { return m_Clips; }

protected:
    void PlayFrom(std::size_t clip, Seconds time);

private:
    void LateUpdate() override;
    bool FireEventsUpTo(Seconds time);

    std::vector<Clip> m_Clips;
    float m_Speed = 1;

    std::size_t m_Current = 0;
    std::size_t m_NextEvent = 0;
    Seconds m_Time{0};
    bool m_Playing = false;
    // Counts plays, stops and jumps: one made from an event supersedes the step that fired it.
    int m_Take = 0;
};

} // namespace lk
