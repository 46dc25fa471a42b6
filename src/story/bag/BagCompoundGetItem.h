#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;

// Presents the result of a merge before turning rays, until the player takes it.
class BagCompoundGetItem : public Component {
public:
    static void Describe(Class<BagCompoundGetItem>& c);

    void ShowGetItem(const std::string& itemId, Action taken);

private:
    void OnDisable() override;
    void OnEnable() override;
    void Btn_GetItem();

    Ref<Node> _LightImg;
    Ref<Image> _Icon;
    Ref<Node> _BgObj;
    Action _getCall;
};

} // namespace lk
