#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
struct Sprite;

enum class PlayFrameType { Forward, PingPong };
enum class PlayFrameEndType { None, Disable, Destroy, Hide, ShowLast };

// Shows a list of pictures one after another.
class PlayFrameBySprites : public Component {
public:
    static void Describe(Class<PlayFrameBySprites>& c);

    void Play();
    // Stays on the frame it shows.
    void Stop();
    void End();

    void ShowImage();
    void ShowLastImage();
    // Of the image, not of this component.
    void SetEnabled(bool enabled);
    void Show();
    void Hide();
    void Visiable() const;
    void InVisiable() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Ref<Image> MyImage();
    Routine AnimStart();
    Routine PlayForward();
    Routine PlayPingPong();

    Ref<Image> m_MyImage;
    std::vector<std::shared_ptr<Sprite>> m_SpriteList;
    PlayFrameType m_PlayType = PlayFrameType::Forward;
    PlayFrameEndType m_EndType = PlayFrameEndType::None;
    // How long each frame shows.
    Seconds m_PlaySpd = 240ms;
    bool m_PlayOnEnable = true;
    Seconds m_Delay{0};
    // Passes, or turns for PingPong. Below 0 it never ends.
    int m_RepeatTime = -1;
};

} // namespace lk
