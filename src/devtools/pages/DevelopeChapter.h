#pragma once

#include "devtools/menu/DevelopeButtonRegister.h"

namespace lk::Zentor::Develope {

// Jumps to a chapter or a room.
class DevelopeChapter : public DevelopeButtonRegister {
public:
    void Init() override;
    std::string foldRoot() const override { return "跳过章节和场景"; }
    int index() const override { return 4; }
};

// Starts a chapter on a new record of its own from the title, even one not yet released, with the phone that the
// story has given by then; the records of the other chapters stay as they are. False, with the reason in the log, for
// a chapter that has no rooms.
bool StartChapterAfresh(int chapter);

} // namespace lk::Zentor::Develope
