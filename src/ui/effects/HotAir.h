#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Material;

// Makes the picture on its node waver like air over a flame.
class HotAir : public Component {
public:
    static void Describe(Class<HotAir>& c);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Scroll(const char* property, float from, float to) const;

    // By default the shader "haze". The picture gets a copy.
    std::shared_ptr<Material> m_Mat;
    float m_XOffset = 0;
    float m_YOffset = 0;
    float m_Power = 0;
    Seconds m_Time{0};
};

} // namespace lk
