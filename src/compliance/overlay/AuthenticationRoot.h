#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;

// The canvas of the system popups. Its mask lies behind them and keeps taps from the game, even while it is clear.
class AuthenticationRoot : public Component {
public:
    static void Describe(Class<AuthenticationRoot>& c);

    Ref<Node> Content() const { return m_Content; }

    void SetBgColorClear() const { Dim(0); }
    void SetBgColorHalfBack() const { Dim(0.4f); }
    void SetBgColorBack() const { Dim(1); }

private:
    void Awake() override;
    void Dim(float alpha) const;

    Ref<Image> maskBg;
    Ref<Node> m_Content;
};

} // namespace lk
