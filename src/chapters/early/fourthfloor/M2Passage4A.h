#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class QuadrangleGame;

// The fourth floor on the night of the festival. After the supper it hands Su Li the bowl of rice; once the mist has
// cleared it plays the end of the chapter: 404 laid for three, Qiao Lin's third video, stopped for its chats at set
// seconds, and the passage of today, from which chapter 3 begins.
class M2Passage4A : public MPanelBase {
public:
    static void Describe(Class<M2Passage4A>& c);

    void Opened() override;
    void Close() override;

    // Goes on with the video; the store calls it when it closes over this room.
    void GamePlay();
    void SkipGame();
    // Ends the video and hands over to chapter 3. It hides the room's NextChapter with a number.
    void NextChapter();

    // The play position at which the hand-over starts.
    static constexpr int kLastSecond = 85;

private:
    void Update() override;
    void ShowVideoTime();
    Routine ClosingSequence();
    Routine HandOver();
    void PauseVideo();

    Ref<Node> m_Canteen;
    Ref<QuadrangleGame> m_GameVideoPlayer;
    bool m_IsPlayer = false;
    double video_time = 0;
    double currentTime = 0;
    std::vector<int> m_ChatTimes;
    std::vector<std::string> m_ChatId;
    std::vector<bool> m_IsChat;
    Ref<Node> m_404A;
    int currentHour = 0;
    int currentMinute = 0;
    int currentSecond = 0;
    bool m_HandingOver = false;
};

} // namespace lk
