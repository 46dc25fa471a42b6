#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;

// Tweens numbers of the materials of images, such as how far a picture has burnt away.
class AnimMat : public Component {
public:
    struct AnimMatInfo {
        static void Describe(Class<AnimMatInfo>& c);

        Ref<Image> Img;
        bool isEnableInit = false;
        std::string PropertyName;
        float StartValue = 0;
        float EndValue = 0;
        Seconds AnimTime{};
    };

    static void Describe(Class<AnimMat>& c);

    void AnimMatFire(int index, Action callback);
    void AnimMatDoFire(int index) { AnimMatFire(index, {}); }
    // At once to the start value, and to the end value.
    void AnimMatFireInit(int index) { JumpTo(index, &AnimMatInfo::StartValue); }
    void AnimMatFireComplete(int index) { JumpTo(index, &AnimMatInfo::EndValue); }

private:
    void Awake() override { OwnMaterials(); }
    void OnEnable() override;

    void OwnMaterials();
    const AnimMatInfo* Find(int index);
    void JumpTo(int index, float AnimMatInfo::* value);

    std::vector<AnimMatInfo> m_Infos;
    bool m_OwnsMaterials = false;
};

} // namespace lk
