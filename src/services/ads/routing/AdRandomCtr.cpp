/*
 * Loads the weights from JSON and draws networks by them. Load parses a whole text before it
 * replaces the shared lists and limits, and InitRandomConfig turns each failure into a log line.
 * ChooseNetwork narrows a list to the ready networks, draws with GetItemRandom3 and counts repeats
 * in the caller's streak; past the limit it draws again from a fixed table of weights.
 * GetRandomItem2 and GetRandomList use a generator of their own, seeded by GetRandomSeed, and
 * leave the game's random source alone.
 */
#include "services/ads/routing/AdRandomCtr.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/crypto/Crypto.h"
#include "core/net/HttpClient.h"
#include "core/storage/JsonUtil.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/Device.h"

#include <fmt/format.h>

#include <random>

namespace lk::AdRandomCtr {

namespace {

// GetItemRandom3 treats a draw on a border as a miss, and scaling makes borders rare. A weight of
// 1 would have no whole number strictly inside its range, but 100 has 99 of them.
constexpr int kWeightScale = 100;
// Keeps the scaled sum of a list within an int.
constexpr std::int64_t kMaxTotalWeight = 10'000'000;

struct AdConfig {
    Weights cn;
    Weights other;
    int oneAdPlayMaxCount = 2;
    int InterstitialAdTime = 240;
};

// Networks by name, and the weight of each.
struct AdConfigItem {
    std::vector<std::string> key;
    std::vector<int> value;
};

Weights ReadWeights(const Json& json)
{
    const AdConfigItem item{json.at("key"), json.at("value")};
    Weights weights;
    std::int64_t total = 0;
    for (const std::string& name : item.key) {
        const std::optional<ADTYPE> type = ParseAdType(name);
        if (!type)
            throw std::runtime_error("there is no network " + name);
        // Names and weights are paired by position, and weights.size() is the index of the current
        // name because each pass appends one entry. Surplus weights at the end are ignored.
        if (weights.size() == item.value.size())
            throw std::runtime_error(name + " has no weight");
        const int weight = item.value[weights.size()];
        total += weight;
        // The check comes before the multiplication. At the limit the scaled sum is 10,000,000 *
        // 100 = 1,000,000,000, which fits an int.
        if (weight < 0 || total > kMaxTotalWeight)
            throw std::runtime_error(fmt::format("the weight of {} is out of range", name));
        weights.push_back({{weight * kWeightScale}, static_cast<int>(weights.size()), name, *type});
    }
    return weights;
}

AdConfig ReadConfig(const Json& json)
{
    AdConfig config{.cn = ReadWeights(json.at("cn")), .other = ReadWeights(json.at("other"))};
    JsonUtil::Read(json, "oneAdPlayMaxCount", config.oneAdPlayMaxCount);
    JsonUtil::Read(json, "InterstitialAdTime", config.InterstitialAdTime);
    return config;
}

// Changes nothing before all of it has been read.
void Load(std::string_view text)
{
    const Json json = Json::parse(text);
    const AdConfig rewarded = ReadConfig(json);
    // Without a nested "InterstitialAd" both limits keep their present values, but the two
    // interstitial lists become empty. ChooseNetwork then answers A_Auto, and the order of
    // preference decides.
    AdConfig interstitial{.oneAdPlayMaxCount = oneAdPlayMaxCountInterstitialAd,
                          .InterstitialAdTime = InterstitialAdWaitTime};
    if (const Json nested = json.value("InterstitialAd", Json()); !nested.is_null())
        interstitial = ReadConfig(nested);

    cn = rewarded.cn;
    other = rewarded.other;
    oneAdPlayMaxCount = rewarded.oneAdPlayMaxCount;
    cnInterstitialAd = interstitial.cn;
    otherInterstitialAd = interstitial.other;
    oneAdPlayMaxCountInterstitialAd = interstitial.oneAdPlayMaxCount;
    InterstitialAdWaitTime = interstitial.InterstitialAdTime;
}

std::string BuiltInText()
{
    const auto resource = Resources::Load<TextAsset>("adsdkconfig");
    if (!resource)
        throw std::runtime_error("the resource \"adsdkconfig\" is missing");
    return resource->Bytes();
}

int TotalWeight(const Weights& list)
{
    int total = 0;
    for (const ItemRandomObject& entry : list)
        total += entry.Weight;
    return total;
}

std::uint32_t LocalTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const Clock::WallTime now = Clock::Wall();
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch() + Clock::ZoneOffset(now));
    // The cast keeps the low 32 bits. At ten million ticks a second the value wraps about every
    // 429 seconds, which is enough for a seed but useless as a time.
    return static_cast<std::uint32_t>(DataTimeExtensionConst::TiksUtc1970 + sinceEpoch.count());
}

// From 0 up to but not including the end.
int Draw(std::mt19937& generator, int end)
{
    // The distribution includes both ends, hence end - 1; the max keeps the range valid for an end
    // of 0, which yields 0.
    return std::uniform_int_distribution(0, std::max(end - 1, 0))(generator);
}

// Fixed weights for the draw that replaces a network past its limit. They do not depend on the
// loaded configuration, so a network missing from its lists can be drawn too.
int GetAdLoacWeight(ADTYPE type)
{
    switch (type) {
    case ADTYPE::A_Admob:
        return 50;
    case ADTYPE::A_TTAd:
    case ADTYPE::A_GDT:
        return 30;
    default:
        return 10;
    }
}

ADTYPE GetOkExclude(ADTYPE excluded, const std::function<bool(ADTYPE)>& isReady)
{
    Weights candidates;
    int place = 0;
    for (const auto& [type, name] : AllAdTypes()) {
        if (type != excluded && isReady(type))
            candidates.push_back({{GetAdLoacWeight(type)}, place, std::string(name), type});
        // Counts skipped types as well, so that item is the place in AllAdTypes and not in the
        // shorter list of candidates.
        ++place;
    }
    return candidates.empty() ? ADTYPE::A_Auto : GetItemRandom3(candidates).adtype;
}

} // namespace

void InitRandomConfig(std::optional<std::string_view> text)
{
    Log::i(text ? "=======使用广告服务器配置!" : "=======使用广告默认配置!");
    try {
        Load(text ? std::string(*text) : BuiltInText());
    } catch (const std::exception& error) {
        Log::e(fmt::format("The ad configuration cannot be used: {}", error.what()));
    }
}

void InitRandomConfigUrl(std::string url)
{
    HttpClient::Get(std::move(url), [](const HttpRet& reply) {
        // A failed request leaves the weights as they are, so a configuration loaded earlier stays
        // in force.
        if (!reply.isOk())
            return;
        Log::i("SeverConfig:" + reply.text());
        InitRandomConfig(reply.text());
    });
}

bool IsSimplifiedChinese()
{
    return Device::Language() == SystemLanguage::ChineseSimplified;
}

ADTYPE ChooseNetwork(Weights weights, int limit, LookCount& streak, const std::function<bool(ADTYPE)>& isReady)
{
    std::erase_if(weights, [&](const ItemRandomObject& entry) { return !isReady(entry.adtype); });
    if (weights.empty())
        return ADTYPE::A_Auto;

    const ADTYPE picked = GetItemRandom3(weights).adtype;
    // The streak counts picks, not ads shown. With a limit of 2, the third pick in a row of one
    // network makes the count 3, which clears the streak and hands over to GetOkExclude. That
    // substitute is not recorded, so the next pick starts at 1.
    streak = {picked, picked == streak.type ? streak.count + 1 : 1};
    if (streak.count <= limit)
        return picked;
    streak = {};
    return GetOkExclude(picked, isReady);
}

ItemRandomObject GetItemRandom3(const Weights& list)
{
    Random::Seed(LocalTicks());
    const int drawn = Random::Range(0, TotalWeight(list));
    int passed = 0;
    for (const ItemRandomObject& entry : list) {
        // Both bounds are strict. With weights 100 and 300, draws 1 to 99 take the first entry and
        // 101 to 399 the second, while 0 and 100 fall through to the shuffle. If all weights are
        // 0, the shuffle alone decides.
        if (passed < drawn && drawn < passed + entry.Weight)
            return entry;
        passed += entry.Weight;
    }
    // The draw fell on a border between two entries.
    return Tools::RandomSortList(list).at(0);
}

ItemRandomObject GetRandomItem2(const Weights& list)
{
    std::mt19937 generator(GetRandomSeed());
    int rest = Draw(generator, TotalWeight(list));
    auto entry = list.begin();
    // Walks down the list by subtraction. With weights 100 and 300, a draw of 250 passes the first
    // entry, leaves 150 and stops at the second. With weights of 0 or more the walk ends inside
    // the list; only an empty one reaches at(0), which throws.
    for (; entry != list.end() && entry->Weight < rest; ++entry)
        rest -= entry->Weight;

    const ItemRandomObject& picked = entry != list.end() ? *entry : list.at(0);
    Log::i(fmt::format("恭喜获得一个{0}", ToString(picked.adtype)));
    return picked;
}

Weights GetRandomList(Weights list, int count)
{
    const int size = static_cast<int>(list.size());
    if (count <= 0 || count >= size)
        return list;

    std::mt19937 generator(GetRandomSeed());
    const int total = TotalWeight(list) + size;
    std::multimap<int, ItemRandomObject, std::greater<>> byScore;
    // Each score is the weight plus a random 1 to total. Weights 100 and 300 give a total of 402
    // and scores of 101 to 502 and 301 to 702, so the heavier entry usually leads but can lose.
    // The multimap keeps entries with equal scores.
    for (const ItemRandomObject& entry : list)
        byScore.emplace(entry.Weight + Draw(generator, total) + 1, entry);

    Weights sample;
    // Cannot run past the end, because count is smaller than the size here.
    for (auto scored = byScore.begin(); std::ssize(sample) < count; ++scored)
        sample.push_back(scored->second);
    return sample;
}

std::int32_t GetRandomSeed()
{
    std::uint32_t seed = 0;
    for (const char byte : Crypto::RandomBytes(sizeof seed))
        seed = seed >> 8 | std::uint32_t{static_cast<unsigned char>(byte)} << 24;
    return static_cast<std::int32_t>(seed);
}

} // namespace lk::AdRandomCtr
