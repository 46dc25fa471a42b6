#pragma once

#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/BagPopBase.h"

namespace lk {

// The umbrellas by the viewing room's door, each with as many tags on its handle as a lock's answer says: the pop's
// own operation name and m_KeyName name the key that it shows. Without one, they hang as the scene has them.
class M3VRUmbrellaPop : public BagPopBase {
public:
    static constexpr int kUmbrellas = 5;

    static void Describe(Class<M3VRUmbrellaPop>& c);

    void Init(std::span<const std::string> itemNames = {}) override;

private:
    std::string m_KeyName = "m_Key";
    std::vector<CustomImageArrays> m_UmbrellaImage;
    std::vector<int> m_Key;
};

} // namespace lk
