#pragma once

#include "chapters/late/CycleLock.h"
#include "chapters/late/rooftop/DoorLights.h"
#include "core/extensions/CustomArrays.h"

namespace lk {

class Image;
struct Sprite;

// The rooftop door's lamps, wired in a ring with one wire across. Turn each up to its flame; after the first, only
// the lamps wired to the last one tapped take a tap, and those stay lit while the others dim.
class M4RDoorLock : public CycleLock {
public:
    static void Describe(Class<M4RDoorLock>& c);

    DoorLights Board() const;
    bool IsTouchButton(int index) const { return Board().Takes(index); }

    void LockReset() override;

private:
    Outcome Btn_TriggerClick(int lamp) override;
    void Show(std::span<const int> key) override;

    std::vector<Ref<Image>> m_LightImage;
    std::vector<std::shared_ptr<Sprite>> m_LightSprite;
    std::vector<CustomArrays> m_TouchIndexArray;
    int m_TouchIndex = DoorLights::kNone;
};

} // namespace lk
