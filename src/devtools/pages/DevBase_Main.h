#pragma once

#include "devtools/menu/DevelopeButtonRegister.h"

namespace lk::Zentor::Develope {

// Play time, the log and the save archives.
class DevBase_Main : public DevelopeButtonRegister {
public:
    void Init() override;
    std::string foldRoot() const override { return ""; }
    int index() const override { return -999; }
};

} // namespace lk::Zentor::Develope
