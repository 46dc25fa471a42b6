#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class AnimatorBase;
class BagPopBase;
class Image;

// Behind the curtain of 303's back bedroom, where Qiao Lin sits at the doctor's desk and waits for the tea. Whichever
// way the ending is played, it hands the player straight on to chapter 4, without the usual end of a chapter.
class M3303BQiaoLinPop : public MPanelBase {
public:
    static void Describe(Class<M3303BQiaoLinPop>& c);

    // The long ending again when it was cut off after the tea was given, the short one after the hand-over.
    void Opened() override;
    // The longer one, as the tea is given in her close-up, with her eyes and the turn of her head.
    void ShowCG();

    static constexpr const char* kHandedOver = "M3303BQiaoLinPopCG";
    static constexpr const char* kTeaGiven = "GiveM3_Item36";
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
