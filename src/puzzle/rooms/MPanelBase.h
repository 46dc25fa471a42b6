#pragma once

#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/records/OpenPanelChat.h"

namespace lk {

// A room of a chapter: it remembers that the player came, plays its opening chats and shows its name.
class MPanelBase : public PanelBase {
public:
    static void Describe(Class<MPanelBase>& c);

    void Open() override;

    // Goes through a door to another room.
    virtual void OpenPanel(const std::string& room, PanelMgr::RoomCallback opened = {});
    // Ends the chapter; this room goes with it at the end of the frame.
    void NextChapter(int next);

    bool isExitSave = true;
    bool m_IsShowPanelName = true;

protected:
    bool isHaveChat() const;
    void OpenPanelChat(Action afterEach = {});

    std::vector<lk::OpenPanelChat> m_OpenPanelChat;
    EventTrigger m_OpenPanelTrigger;
};

} // namespace lk
