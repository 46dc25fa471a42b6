/*
 * Loads real bundles through ABMgr and Asset, from a shipped folder, an asset pack or a local web
 * server. The fixture builds the shipped folder out of links, Note records callbacks in m_Events
 * in the order they run, and Settle drives the player until nothing is loading. The small bundles
 * tell themselves apart by their "note" text, "from A" or "from B", which shows where an asset
 * came from.
 */
#include "core/Tools.h"
#include "data/DataFixture.h"
#include "data/assets/ABMgr.h"
#include "data/assets/loader/AssetMobile.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Logging.h"
#include "engine/system/Settings.h"
#include "engine/ui/graphics/Image.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace lk {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// A game that ships with the bundles "shelfa" and "shelfb".
class BundleService : public DataFixture {
protected:
    BundleService()
    {
        const fs::path shipped = dataFolder / "shipped";
        fs::create_directories(shipped / "Android");
        // This link has to be made before the streaming path is changed below, because its target
        // is taken from the current path.
        fs::create_symlink(Device::StreamingAssetsPath() / "resources", shipped / "resources");
        for (const char* name : {"shelfa", "shelfb"})
            fs::create_symlink(Packed(name), shipped / "Android" / name);
        Device::SetStreamingAssetsPath(shipped);
        Resources::AddOverlay(LATCHKEY_TEST_CONTENT);
    }

    static fs::path Packed(const char* name) { return fs::path(LATCHKEY_TEST_CONTENT) / "Android" / name; }

    // Gives "none" when no asset is found, so that a miss can be compared like a text.
    static std::string Text(std::string_view bundle, std::string_view name)
    {
        const auto text = ABMgr::LoadAsset<TextAsset>(bundle, name);
        return text ? text->Bytes() : "none";
    }

    Action Note(std::string event)
    {
        return Unowned([this, event] { m_Events.push_back(event); });
    }

    void Settle()
    {
        // Loading takes real time, so virtual steps alone wouldn't do. One more step then lets
        // work due on the following frame run.
        player.WaitInRealTime([] { return !ABMgr::IsAnyLoading(); }, "the loads to end");
        player.Step();
    }

    // Checks a whole failure: the error is logged, the callback still runs exactly once, and the
    // bundle doesn't count as loaded. The events are cleared first, so earlier notes don't
    // interfere.
    void ExpectToFail(const std::string& name)
    {
        ExpectError(fmt::format("==AssetBundle [{}] 未能加载成功!", name));
        m_Events.clear();
        ABMgr::LoadABAsync(name, Note("done"));
        Settle();
        EXPECT_THAT(m_Events, ElementsAre("done")) << name;
        EXPECT_FALSE(ABMgr::HasAb(name));
    }

    std::vector<std::string> m_Events;
};

TEST_F(BundleService, CallersShareOneRequestAndHearBackInOrder)
{
    // Asked for before Init, this request is dropped, and its note is missing from the events
    // below.
    ABMgr::LoadABAsync("shelfa", Note("before start-up"));
    RunToEnd(ABMgr::Init());
    ABMgr::LoadABAsync("ShelfA", Note("first"));
    // The blank name and the repeated "shelfb" must neither block the list nor make it call back
    // twice.
    ABMgr::LoadABListAsync({"shelfa", "", "shelfb", "shelfb"}, Note("list"));
    ABMgr::LoadABAsync("SHELFA", Note("second"));
    // The names are already listed while the loads are under way, and "shelfa" appears once in
    // spite of its several callers.
    EXPECT_THAT(ABMgr::GetLoadedABNames(), ElementsAre("shelfa", "shelfb"));
    Settle();

    ABMgr::LoadABListAsync({"shelfb", "shelfa"}, Note("at once"));
    ABMgr::LoadABListAsync({""}, Note("nothing"));
    // "second" comes before "list" although it was asked for later, because the list also waits
    // for shelfb. The last two ran without a Settle: with nothing left to load, the callback runs
    // inside the call.
    EXPECT_THAT(m_Events, ElementsAre("first", "second", "list", "at once", "nothing"));
}

TEST_F(BundleService, ALookupFallsBackToAnyLoadedBundle)
{
    RunToEnd(ABMgr::Init());
    RunToEnd(Asset::LoadAbList({"shelfa", "shelfb"}));
    EXPECT_EQ(Text("shelfb", "note"), "from B");
    // "extra" isn't in shelfa, so the lookup goes on to shelfb. The next line names a bundle that
    // was never loaded and still finds a note.
    EXPECT_EQ(Text("shelfa", "extra"), "only in B");
    EXPECT_EQ(Text("other", "note"), "from A");

    ABMgr::Unload("ShelfB", true);
    EXPECT_EQ(Text("shelfa", "extra"), "none");
    // Asking for the unloaded bundle by its own name is an error as well as a miss.
    ExpectError("==AB 资源[shelfb]还未加载!");
    EXPECT_EQ(Text("shelfb", "extra"), "none");
}

TEST_F(BundleService, AFailedLoadFreesItsSlotAndEndsEveryWait)
{
    RunToEnd(ABMgr::Init());
    // With a single slot, shelfb can load only once the failed "lost" has given its slot back.
    AssetMobile::maxReqCount = 1;
    ExpectError("Cannot load the bundle 'lost'");
    ExpectError("==AssetBundle [lost] 未能加载成功!");
    const auto placeholder = Node::Create("Placeholder")->AddComponent<Image>();
    const auto doomed = Node::Create("Doomed")->AddComponent<Image>();
    const auto dot = Node::Create("Dot")->AddComponent<Image>();

    ABMgr::LoadABAsync("lost", Note("lost"));
    ABMgr::LoadAssetAsync("lost", "picture", placeholder);
    ABMgr::LoadAssetAsync<TextAsset>("lost", "words",
                                     Unowned([&](std::shared_ptr<TextAsset> text) { Note(text ? "some" : "none")(); }));
    ABMgr::LoadAssetAsync("shelfb", "dot", doomed);
    ABMgr::LoadAssetAsync("shelfb", "dot", dot);
    // This image goes away while its sprite is still loading. The result must skip it and still
    // reach dot, which asked for the same sprite.
    doomed->GetNode().DestroyNow();
    Settle();

    // The failure reaches both kinds of waiting caller: the plain one is called, and the typed one
    // gets a null asset. The image that waited for "lost" gets a substitute sprite.
    EXPECT_THAT(m_Events, ElementsAre("lost", "none"));
    EXPECT_EQ(placeholder->GetSprite()->name, "ZentorMask_a");
    EXPECT_EQ(dot->GetSprite()->name, "dot");
}

TEST_F(BundleService, ABundleThatFailsIsToldOnceAndFailsAgainAtOnce)
{
    RunToEnd(ABMgr::Init());
    AllowError("lost");
    int errors = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    // Every round makes a load and a lookup, yet only two errors are logged in total, while the
    // callback runs in every round.
    for (int request = 0; request < 3; ++request) {
        ABMgr::LoadABAsync("lost", Note("lost"));
        Settle();
        EXPECT_EQ(Text("lost", "words"), "none");
    }
    EXPECT_THAT(m_Events, ElementsAre("lost", "lost", "lost"));
    EXPECT_EQ(errors, 2) << "why the file cannot be read, and that the bundle is missing";
}

TEST_F(BundleService, WithoutItsAssetPackAnAppBundleStillCallsBack)
{
    Settings::Overlay(R"({"build":{"isAppBundle":true}})");
    ExpectError("==Couldn't load google bundle pack");
    // The files still lie in the Android folder, but an app bundle doesn't fall back to them.
    RunToEnd(ABMgr::Init());
    ExpectToFail("shelfa");
}

TEST_F(BundleService, AnAppBundleReadsItsAssetPack)
{
    Settings::Overlay(R"({"build":{"isAppBundle":true}})");
    // The same bundles under the folder "pack" are what an app bundle reads.
    fs::rename(dataFolder / "shipped/Android", dataFolder / "shipped/pack");
    RunToEnd(ABMgr::Init());
    RunToEnd(ABMgr::LoadAb("shelfa"));
    EXPECT_EQ(Text("shelfa", "note"), "from A");
}

class DownloadedBundles : public BundleService, public WithParamInterface<AssetRequestEnum> {
protected:
    DownloadedBundles()
    {
        // The source and the address must be set before Asset::Init runs.
        AssetConfig::requestType = GetParam();
        AssetConfig::cdnUrl_AppRemote = m_Server.Url("/cdn");
        RunToEnd(Asset::Init());
    }

    static std::string Path(const std::string& file) { return "/cdn/StreamingAssets/Android/" + file; }

    LoopbackServer m_Server;
};

TEST_P(DownloadedBundles, ComeOnceBehindTheMaskAndThenFromTheCache)
{
    Tools::SetChannelID(ChannelID::ByteMini);
    Resources::Load<Prefab>("ResLoading")->Instantiate();
    // The server hands out shelfb's content under shelfa's name, so "from B" proves that the
    // download was used and not the shipped copy. It's served only under the name with the suffix.
    m_Server.Serve(Path("shelfa_0123456789abcdef0123456789abcdef"), ReadWholeFile(Packed("shelfb")).value());

    ABMgr::LoadABAsync("shelfa", true, {});
    // The mask has to be up right after the call, before any step, and gone once the load has
    // ended.
    EXPECT_THAT(Player::Texts(), ElementsAre("资源加载中..."));
    Snapshot(player, "ResLoading");
    Settle();
    EXPECT_THAT(Player::Texts(), IsEmpty());
    EXPECT_EQ(Text("shelfa", "note"), "from B");

    ABMgr::Unload("shelfa", false);
    RunToEnd(ABMgr::LoadAb("shelfa"));
    EXPECT_EQ(Text("shelfa", "note"), "from B");
    // The second load, after the unload, made no further request.
    EXPECT_THAT(m_Server.Requests(), SizeIs(1));

    // Only the remote source's cache can be emptied.
    Asset::DeleteCacheAB("ShelfA", true);
    RunToEnd(ABMgr::LoadAb("shelfa"));
    EXPECT_THAT(m_Server.Requests(), SizeIs(GetParam() == AssetRequestEnum::Remote ? 2 : 1));
}

TEST_P(DownloadedBundles, EveryFailureCallsBackAndCachesNothing)
{
    // A name that leads out of the folder is refused before any request is made.
    ExpectToFail("../hostile");
    EXPECT_THAT(m_Server.Requests(), IsEmpty());
    ExpectToFail("missing");
    m_Server.Drop(Path("dropped"));
    ExpectToFail("dropped");
    m_Server.Serve(Path("broken"), "not a bundle");
    ExpectError("broken");
    ExpectToFail("broken");

    // The same name now gets proper content. Had the earlier bytes been cached, this load would
    // fail again.
    m_Server.Serve(Path("broken"), ReadWholeFile(Packed("shelfa")).value());
    ABMgr::LoadABAsync("broken");
    Settle();
    EXPECT_EQ(Text("broken", "note"), "from A");
}

INSTANTIATE_TEST_SUITE_P(Sources, DownloadedBundles, Values(AssetRequestEnum::Remote, AssetRequestEnum::Webgl));

} // namespace
} // namespace lk
