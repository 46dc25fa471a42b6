#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Tries the cloud store's transfers for the player that the setting "build.testUnionId" names. Results go to the log.
class CosTest : public Component {
public:
    static void Describe(Class<CosTest>& c);

private:
    void Start() override;

    void Btn_HeadData();
    void Btn_PutData();
    void Btn_PutLog();
    // Replaces the saves with those downloaded.
    void Btn_GetData();
};

} // namespace lk
