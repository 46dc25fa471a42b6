#pragma once

#include "services/ads/networks/AdBase.h"

namespace lk {

// The registry's entry for the mediation adapter. The SDK starts with whichever comes later: this entry or the ad
// manager.
class TopOnAD : public AdBase {
public:
    static std::shared_ptr<TopOnAD> Create(ADTYPE type) { return CreateObj<TopOnAD>(type); }

    void Init() override;
    void RegisterInit() override;
};

namespace TopOnRegister {

// Once, after the first scene has loaded.
void OnAfterSceneLoadRuntimeMethod();

} // namespace TopOnRegister

} // namespace lk
