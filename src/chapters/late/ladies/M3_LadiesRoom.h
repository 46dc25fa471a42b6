#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class BagPopBase;

// The ladies' room on the third floor. Its vent leads, through a crawl in the dark and a dream of that night's
// supper table, to the third floor's passage.
class M3_LadiesRoom : public MPanelBase {
public:
    static void Describe(Class<M3_LadiesRoom>& c);

    // A crawl that a quit cut short, its words still owed, is crawled again from the start.
    void Opened() override;
    void TouchVentilationOpening();
    void Close() override;

private:
    Routine ThroughTheVent();
    // Makes a cut-scene from its template, hides the one before it, and plays it as the curtain lifts.
    Routine PlayNext(const char* bundle, const char* asset, Ref<AnimBase>& into, Ref<AnimBase> before);

    Ref<BagPopBase> m_VentilationOpening;
    Ref<AnimBase> m_CGAnim;
    Ref<AnimBase> m_CG2Anim;
    Ref<AnimBase> m_Dream;
    Ref<Node> m_CanteenObject;
    Ref<Node> m_Canteen4;
    Ref<Node> m_SULISleep;
    Ref<Node> m_SULIWake;
    bool m_IsCrawling = false;
};

} // namespace lk
