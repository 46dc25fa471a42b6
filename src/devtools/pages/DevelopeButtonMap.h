#pragma once

#include "devtools/menu/DevelopeButtonRegister.h"

namespace lk::Zentor::Develope {

// Cheats for the bag and the hints.
class DevelopeButtonMap : public DevelopeButtonRegister {
public:
    void Init() override;
    std::string foldRoot() const override { return ""; }
    int index() const override { return 5; }
};

} // namespace lk::Zentor::Develope
