#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

class Image;
struct Sprite;

// A card of the flip-card lock: a flap that shows its symbol over the next symbol of its set, which the flap bares
// as it folds up.
class M3LRLadiesItem : public Component {
public:
    static void Describe(Class<M3LRLadiesItem>& c);

    void Init(int value, std::vector<std::shared_ptr<Sprite>> symbols);
    void SetIndex(int value);
    // Folds the flap away and shows the value once it is gone. The fold is the tween.
    Tween MoveImage(int value);

private:
    std::shared_ptr<Sprite> SymbolOf(int value) const;

    Ref<Image> m_UpImage;
    Ref<Image> m_BottomImage;
    Ref<Node> m_MoveUpTrans;
    std::vector<std::shared_ptr<Sprite>> m_Sprite;
};

} // namespace lk
