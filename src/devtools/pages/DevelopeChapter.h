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

} // namespace lk::Zentor::Develope
