#pragma once

namespace lk {

// A room script that begins the tutorial when the player puts the phone away with its first thread read.
class TutorialRoom {
public:
    virtual ~TutorialRoom() = default;
    virtual void StartGuide() = 0;
};

} // namespace lk
