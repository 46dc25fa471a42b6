/*
 * Enters the mediation network in the ad controller's registry and creates its adapter once the ad
 * manager is initialised.
 */
#include "services/ads/mediation/TopOnAD.h"

#include "core/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/mediation/TopOnAdAdapter.h"

namespace lk {

void TopOnAD::Init()
{
    // Until then the adapter is left to RegisterInit.
    if (AdManager::Instance()->IsInit())
        RegisterInit();
}

void TopOnAD::RegisterInit()
{
    // Keeps a repeated call from replacing the adapter.
    if (m_IAd)
        return;
    Log::i("TopOnAD", "creating the adapter");
    m_IAd = TopOnAdAdapter::Create();
}

void TopOnRegister::OnAfterSceneLoadRuntimeMethod()
{
    AdManager::Instance()->GetAdCtr().RegisterAd(TopOnAD::Create(ADTYPE::A_Auto));
}

} // namespace lk
