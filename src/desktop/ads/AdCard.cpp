/*
 * Opens the card, counts it down and reports its end; running out and the player's close both go
 * through Btn_Close, which calls the callback.
 */
#include "desktop/ads/AdCard.h"

#include "desktop/Overlay.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void AdCard::Describe(Class<AdCard>& c)
{
    c.Field("m_Countdown", &AdCard::m_Countdown);
    c.Field("m_Ring", &AdCard::m_Ring);
    c.Field("m_RewardNote", &AdCard::m_RewardNote);
    c.Method("Btn_Close", &AdCard::Btn_Close);
}

Ref<AdCard> AdCard::Open(Seconds length, bool rewarded, Callback<bool> closed)
{
    const Ref<AdCard> card = OpenOverlay("AdCard")->GetComponent<AdCard>();
    card->m_Length = card->m_Left = length;
    card->m_Started = Clock::RealTime();
    card->m_Closed = std::move(closed);
    card->m_RewardNote->SetActive(rewarded);
    // Shows the full time without waiting for the first Update; it needs m_Left and m_Length to be
    // set.
    card->ShowTimeLeft();
    return card;
}

// In real time, as is the server time by which a reward is judged.
void AdCard::Update()
{
    m_Left = m_Length - Seconds(Clock::RealTime() - m_Started);
    if (m_Left > 0s)
        ShowTimeLeft();
    else
        Btn_Close();
}

void AdCard::ShowTimeLeft()
{
    // Rounded up, so 4.2 seconds left shows 5, and 0 is not shown while time remains.
    m_Countdown->SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(m_Left).count()));
    m_Ring->SetFillAmount(m_Left / m_Length);
}

void AdCard::Btn_Close()
{
    SetActive(false);
    GetNode().Destroy();
    // The callback is taken out of the member before it runs. Closing with time left gives it
    // false.
    std::exchange(m_Closed, nullptr)(m_Left <= 0s);
}

} // namespace lk
