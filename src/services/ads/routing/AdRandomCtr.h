#pragma once

#include "services/ads/routing/AdRegistry.h"

#include <cstdint>

namespace lk {

struct RandomObject {
    int Weight = 0;
};

struct ItemRandomObject : RandomObject {
    int item = 0; // its place in the list that it came from
    std::string name;
    ADTYPE adtype = ADTYPE::A_Auto;
};

// The weights by which a request for A_Config chooses a network, and the choice itself. Main thread only.
namespace AdRandomCtr {

using Weights = std::vector<ItemRandomObject>;

// Rewarded videos on simplified-Chinese devices and on others, and how often in a row one network may be picked.
inline Weights cn;
inline Weights other;
inline int oneAdPlayMaxCount = 2;

inline Weights cnInterstitialAd;
inline Weights otherInterstitialAd;
inline int oneAdPlayMaxCountInterstitialAd = 2;
inline int InterstitialAdWaitTime = 240;

// Without a text, from the resource "adsdkconfig". One that cannot be used is logged and changes nothing.
void InitRandomConfig(std::optional<std::string_view> text = {});
void InitRandomConfigUrl(std::string url);

bool IsSimplifiedChinese();

// A weighted pick among the ready networks; A_Auto when none is. Past the limit, another network takes its turn.
ADTYPE ChooseNetwork(Weights weights, int limit, LookCount& streak, const std::function<bool(ADTYPE)>& isReady);

// The two picks need a list that is not empty. The first reseeds the game's random source from the clock.
ItemRandomObject GetItemRandom3(const Weights& list);
ItemRandomObject GetRandomItem2(const Weights& list);
// A weighted sample; the whole list unless the count lies between 0 and its size.
Weights GetRandomList(Weights list, int count);
std::int32_t GetRandomSeed();

} // namespace AdRandomCtr

} // namespace lk
