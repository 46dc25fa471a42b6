#pragma once

#include "chapters/early/sweetshop/TreasureClue.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

struct Sprite;

// The hint of the dough figures: Qiao Lin's drawing, and under it the photos in their order.
class Hint2_32Tips : public TipsPrefabsBase, public TreasureClue {
public:
    static void Describe(Class<Hint2_32Tips>& c);

protected:
    void TipsInit() override;

private:
    void UpdatePhoto();

    std::vector<Ref<Image>> m_PhotoImage;
    std::vector<std::shared_ptr<Sprite>> m_PhotoSprite;
};

} // namespace lk
