/*
 * Animates one float property of an image's material for each entry in a list. Each image first
 * gets its own copy of its material, so that the changes do not show on others that share it. Find
 * is the common gate: it makes the copies, checks the index and returns an entry only if there is
 * a material to write to. Tweens are registered under the material, which is how a jump finds and
 * ends them.
 */
#include "puzzle/anim/AnimMat.h"

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void AnimMat::AnimMatInfo::Describe(Class<AnimMatInfo>& c)
{
    c.Field("Img", &AnimMatInfo::Img);
    c.Field("isEnableInit", &AnimMatInfo::isEnableInit);
    c.Field("PropertyName", &AnimMatInfo::PropertyName);
    c.Field("StartValue", &AnimMatInfo::StartValue);
    c.Field("EndValue", &AnimMatInfo::EndValue);
    c.Field("AnimTime", &AnimMatInfo::AnimTime);
}

void AnimMat::Describe(Class<AnimMat>& c)
{
    c.Field("m_Infos", &AnimMat::m_Infos);
    c.Method("AnimMatDoFire", &AnimMat::AnimMatDoFire);
    c.Method("AnimMatFireInit", &AnimMat::AnimMatFireInit);
    c.Method("AnimMatFireComplete", &AnimMat::AnimMatFireComplete);
}

void AnimMat::OwnMaterials()
{
    // The flag is set once and for good: a second round of copies would part running tweens from
    // the material on show.
    if (std::exchange(m_OwnsMaterials, true))
        return;
    for (const AnimMatInfo& info : m_Infos) {
        if (info.Img && info.Img->GetMaterial())
            info.Img->SetMaterial(info.Img->GetMaterial()->Copy());
    }
}

const AnimMat::AnimMatInfo* AnimMat::Find(int index)
{
    // It can be called before it has woken, and must not write to a shared material then either.
    OwnMaterials();
    if (index < 0 || index >= std::ssize(m_Infos))
        return nullptr;
    const AnimMatInfo& info = m_Infos[index];
    return info.Img && info.Img->GetMaterial() ? &info : nullptr;
}

void AnimMat::OnEnable()
{
    for (int index = 0; index < std::ssize(m_Infos); ++index) {
        // Only entries marked for it go back to their start value on each enable; the others keep
        // what they had.
        if (const AnimMatInfo* info = Find(index); info && info->isEnableInit)
            info->Img->GetMaterial()->SetFloat(info->PropertyName, info->StartValue);
    }
}

void AnimMat::AnimMatFire(int index, Action callback)
{
    const AnimMatInfo* info = Find(index);
    // With nothing to animate the callback still runs, at once, so a caller waiting for the end
    // goes on.
    if (!info)
        return callback();

    Material* material = info->Img->GetMaterial().get();
    const auto get = [material, name = info->PropertyName] { return material->GetFloat(name); };
    const auto set = [material, name = info->PropertyName](float value) { material->SetFloat(name, value); };
    tween::To(material, get, set, info->EndValue, info->AnimTime).OnComplete(callback);
}

void AnimMat::JumpTo(int index, float AnimMatInfo::* value)
{
    if (const AnimMatInfo* info = Find(index)) {
        const std::shared_ptr<Material> material = info->Img->GetMaterial();
        // A running tween must end before the value is set, or its next step would write over it.
        tween::Complete(material.get());
        material->SetFloat(info->PropertyName, info->*value);
    }
}

} // namespace lk
