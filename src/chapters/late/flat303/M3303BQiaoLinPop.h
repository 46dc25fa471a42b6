#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class AnimatorBase;
class BagPopBase;
class Image;

// Behind the curtain of 303's back bedroom, where Qiao Lin sits at the doctor's desk. Whichever way the scene is
// played, it ends by handing the player straight on to chapter 4, without the usual end of a chapter.
class M3303BQiaoLinPop : public MPanelBase {
public:
    static void Describe(Class<M3303BQiaoLinPop>& c);

    // The short ending, every time the room opens.
    void Opened() override;
    // The longer one, with her eyes and the turn of her head.
    void ShowCG();

    static constexpr const char* kHandedOver = "M3303BQiaoLinPopCG";
    static constexpr int kNextChapter = 4;

private:
    Routine ShortEnding();
    Routine LongEnding();
    Routine CloseWithTheFilm();
    // Saves the flag, gives touches and the HUD back, and starts chapter 4; a replay goes back to the title instead.
    void HandOver();

    Ref<AnimatorBase> m_CGAnim;
    Ref<AnimBase> m_HeadAnim;
    std::vector<Ref<Image>> m_EyeImage;
    Ref<BagPopBase> m_QiaoLin;
    Ref<Node> m_Desk;
    bool m_IsEnding = false;
};

} // namespace lk
