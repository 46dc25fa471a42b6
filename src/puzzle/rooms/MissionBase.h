#pragma once

#include "engine/scene/Component.h"

namespace lk {

// The root of a chapter's template. Its rooms are loaded into it one at a time.
class MissionBase : public Component {
public:
    static void Describe(Class<MissionBase>& c);

    // Enters the room where the player left off.
    virtual void Open(Action opened, Action failed = {});
    // Enters a room with the chapter's look and music. An empty name means the chapter's first room.
    void EnterScene(std::string room, Action opened = {}, Action failed = {});
    void Close();

    void SaveEnd();
    // `evenUnreleased` is for the developer menu: it goes on into a chapter that players cannot reach yet.
    void NextChapter(int next, bool evenUnreleased = false);
    void ChapterEnd() {}

    int missionID = 0;
    std::string missionName;
    std::string defaulPanelName;
    std::string m_BGMName;
};

} // namespace lk
