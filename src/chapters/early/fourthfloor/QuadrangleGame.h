#pragma once

#include "scene/GameBase.h"

namespace lk {

class VideoPlayer;

// Qiao Lin's third video: the interlude's film with its skip button, which shows its price in gold mode and the ad
// mark otherwise. The skip goes to the room that shows it.
class QuadrangleGame : public GameBase {
public:
    static void Describe(Class<QuadrangleGame>& c);

    Ref<Node> m_GlodCount;
    Ref<Node> m_AdIcon;
    Ref<VideoPlayer> m_VideoPlayer;

private:
    void Start() override;
    void SkipGame();
};

} // namespace lk
