#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

class Image;

// Fades an image from the alpha it has to full, over and over.
class FadeAuto : public Component {
public:
    static void Describe(Class<FadeAuto>& c);

    void Play();
    void Stop();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Ref<Image> Target() const;

    Ref<Image> m_Image;
    Seconds m_times{};
    Ease ease = Ease::Linear;
    LoopType m_LoopType = LoopType::Restart;
    bool m_PlayOnEnable = true;
};

} // namespace lk
