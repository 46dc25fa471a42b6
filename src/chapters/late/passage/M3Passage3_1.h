#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class Image;

// The third floor's passage, reached through the vent. The first time, the passage off the old street shows through
// it for a moment, and then the door of the preparation room opens by itself.
class M3Passage3_1 : public MPanelBase {
public:
    static void Describe(Class<M3Passage3_1>& c);

    void Opened() override;

private:
    Routine FirstVisit();

    Ref<Node> m_M2Passage4B;
    Ref<AnimBase> m_CGAnimal;
    Ref<Image> m_DoorImage;
};

} // namespace lk
