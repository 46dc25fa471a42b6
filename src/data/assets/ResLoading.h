#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// The mask that covers the screen while bundles download, on the channels that download them.
class ResLoading : public Component {
public:
    static void Describe(Class<ResLoading>& c);

    static inline Ref<ResLoading> Instance;
    // Downloads that asked for the mask and have not completed.
    static inline int ShowCount = 0;

    static void ShowResLoad(bool isShow);
    static void HideResLoad(bool flag);
    void Show(const std::string& strTxt);
    void Hide();

private:
    void Awake() override;

    Ref<Node> loadGo;
    Ref<Text> txt;
};

} // namespace lk
