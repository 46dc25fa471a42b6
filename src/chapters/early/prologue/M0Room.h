#pragma once

#include "puzzle/rooms/MPanelBase.h"
#include "story/guide/TutorialRoom.h"

namespace lk {

class Image;
class M0RComputer;
class OperationItem;
class VideoPlayer;
struct Sprite;

// The prologue's one room: a thread on the phone, the tutorial, and two videos, of which the second ends the chapter.
class M0Room : public MPanelBase, public TutorialRoom {
public:
    static void Describe(Class<M0Room>& c);

    void Opened() override;
    void StartGuide() override;

private:
    // Where a video lies in the mailbox: the place of the mouse pointer, and of the close-up that has zoomed in on it.
    struct VideoFile {
        Vec2 pointer;
        Vec2 zoomed;
    };

    void BgiGuide();
    void Btn_Video1();
    void Btn_Video2();
    void NextMission();

    Routine PointAtPhone();
    Routine FirstVideo();
    Routine SecondVideo();
    Routine OpenFile(VideoFile file);
    void ShowVideo(int clock);
    void ZoomComputer(float scale, Vec2 position) const;

    Ref<VideoPlayer> m_Video;
    Ref<Image> m_TimeText;
    std::vector<std::shared_ptr<Sprite>> m_TimeSprite;
    Ref<M0RComputer> m_Computer;
    // Covers the room until the thread has been read.
    Ref<Node> m_ShieldTouch;
    Ref<OperationItem> m_PlayVideo;
};

} // namespace lk
