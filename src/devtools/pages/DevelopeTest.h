#pragma once

#include "devtools/menu/DevelopeButtonRegister.h"

namespace lk::Zentor::Develope {

// Story switches, ads, channels and gold.
class DevelopeTest : public DevelopeButtonRegister {
public:
    void Init() override;
    std::string foldRoot() const override { return "调试模式"; }
    int index() const override { return 5; }

private:
    void AddDebugSwitch();
    void AddStorySwitches() const;

    // What the caption shows: it learns of the stored setting only ten seconds after the start.
    bool isDebug = false;
};

} // namespace lk::Zentor::Develope
