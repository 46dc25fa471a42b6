/*
 * Shows a stored key as pictures: each number in it says how many tags are switched on for one
 * umbrella.
 */
#include "chapters/late/viewingroom/M3VRUmbrellaPop.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void M3VRUmbrellaPop::Describe(Class<M3VRUmbrellaPop>& c)
{
    c.Field("m_KeyName", &M3VRUmbrellaPop::m_KeyName);
    c.Field("m_UmbrellaImage", &M3VRUmbrellaPop::m_UmbrellaImage);
}

void M3VRUmbrellaPop::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    const std::optional<std::vector<int>> key = GameDataMgr::GetIntArray(m_OperationName + m_KeyName);
    if (!key)
        return;
    m_Key = *key;
    // The first picture of each umbrella is the umbrella itself; each tag after it counts one.
    const int umbrellas =
        std::min({kUmbrellas, static_cast<int>(m_UmbrellaImage.size()), static_cast<int>(m_Key.size())});
    // A key number of 2 leaves pictures 0, 1 and 2 on, the umbrella and two tags; 0 leaves the
    // umbrella alone. Umbrellas beyond the end of a short key are not touched.
    for (int umbrella = 0; umbrella < umbrellas; ++umbrella) {
        const std::vector<Ref<Image>>& images = m_UmbrellaImage[umbrella].ImageArray;
        for (int image = 0; image < std::ssize(images); ++image)
            images[image]->GetNode().SetActive(image <= m_Key[umbrella]);
    }
}

} // namespace lk
