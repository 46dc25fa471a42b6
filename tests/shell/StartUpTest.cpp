/*
 * Starts the whole game and follows it from the logo to the title scene, with the platform, the
 * content folder or the scene altered beforehand through the beforeStart hook. The later tests use
 * the running game to check the ZSDK facade, which counts play time, watches the network and
 * receives native messages by node and method name.
 */
#include "core/CoreHooks.h"
#include "core/Tools.h"
#include "core/platform/NativeBridge.h"
#include "core/storage/UserData.h"
#include "engine/assets/BundleFormat.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "services/android/NativeMessage.h"
#include "shell/GameMgr.h"
#include "shell/LogoTransition.h"
#include "shell/ZSDK.h"
#include "support/GameTest.h"

namespace lk {

namespace {

namespace fs = std::filesystem;
using StartUpTest = GameTest;

TEST_F(StartUpTest, TheLogoPlaysToItsEndBeforeTheGameTakesOver)
{
    Play([](Player& player) {
        const Ref<Node> logo = player.Find("LogoTransition");
        player.Wait(1400ms);
        Snapshot(player, "logo");
        // The reference turns false when its node is destroyed, so it can be watched without
        // keeping the logo alive.
        player.WaitUntil([logo] { return !logo; }, "the logo to go");
        // The stages add up to 3.4 seconds, and the game manager must not exist before they are
        // over.
        EXPECT_NEAR(Clock::Now().count(), 1 + 0.8 + 0.8 + 0.8, 0.1);
        EXPECT_FALSE(GameMgr::Instance);

        player.WaitUntil([] { return GameMgr::Instance && GameMgr::Instance->m_StartHome; }, "the title scene");
        player.Step(2);
        Snapshot(player, "first-screen");
        EXPECT_TRUE(ZSDK::Instance()->font);

        bool removed = false;
        // The logo is long gone here, yet a caller waiting for its removal must still be called
        // back.
        LogoTransition::RemoveLogo(Unowned([&removed] { removed = true; }));
        player.PressKey(Key::Back);
        EXPECT_TRUE(removed);
        EXPECT_FALSE(Frame::QuitRequest());
    });
}

TEST_F(StartUpTest, OnIosTheTitleComesWithoutTheDeclaration)
{
    const TempFolder content;
    for (const auto& entry : fs::directory_iterator(Device::StreamingAssetsPath())) {
        const fs::path name = entry.path().filename();
        // Links stand in for a copy of the content; only the bundle folder gets another name, the
        // one used on iOS. The folder object is declared outside the hook so that it lasts for the
        // whole session.
        fs::create_symlink(entry.path(), content.Path() / (name == BundleFormat::kBundleFolder ? "iOS" : name));
    }
    beforeStart = [&content] {
        Device::SetPlatform(RuntimePlatform::IPhonePlayer);
        Device::SetStreamingAssetsPath(content.Path());
    };
    Play([](Player& player) {
        player.Find("Window_Start");
        EXPECT_TRUE(GameMgr::Instance->m_StartHome);
        EXPECT_TRUE(Player::FindAll("Window_Declaration").empty());
    });
}

TEST_F(StartUpTest, AMissingBundleIsNamedAndEndsTheGame)
{
    const TempFolder content;
    // A real copy is needed here, unlike the links above: removing a file through a linked folder
    // would delete it from the shared content.
    fs::copy(Device::StreamingAssetsPath(), content.Path(), fs::copy_options::recursive);
    fs::remove(content.Path() / BundleFormat::kBundleFolder / "textures");
    beforeStart = [&content] { Device::SetStreamingAssetsPath(content.Path()); };
    Play([](Player& player) {
        AllowError("textures");
        ExpectError("its bundle \"textures\" is missing");
        player.WaitUntil([] { return Frame::QuitRequest().has_value(); }, "the game to give up");
        // The quit request carries the exit code, so giving up can be told from an ordinary quit.
        EXPECT_EQ(Frame::QuitRequest(), EXIT_FAILURE);
    });
}

TEST_F(StartUpTest, AFacadeInTheSceneIsAdoptedSoPlayTimeCountsOnce)
{
    // The component exists before the game starts, and Init is called once more later. If either
    // led to a second counter, the total would come out above 10.
    beforeStart = [] { Node::Create("Z_SDK")->AddComponent<ZSDK>(); };
    Play([](Player& player) {
        player.Wait(6s);
        ZSDK::Instance()->Init();
        EXPECT_EQ(UserData::GetData()->gameTotalTime, 10);
    });
}

TEST_F(StartUpTest, TheNetworkAlertShowsOnceAndItsButtonQuits)
{
    struct Bridge : NativeBridge {
        void ShowAlert(std::string_view title, std::string_view, std::string_view, std::string_view) override
        {
            // Titles are appended, not replaced, so a second alert would read "Network
            // errorNetwork error" and fail the comparison.
            titles += title;
        }
        std::string titles;
    };
    Play([](Player& player) {
        // Static, because the hook returns a reference that may be used after this script has
        // ended, and because a lambda without captures can still name it.
        static Bridge bridge;
        CoreHooks::Get().bridge = []() -> NativeBridge& { return bridge; };
        Device::SetLanguage(SystemLanguage::Other);
        Device::SetReachability(NetworkReachability::NotReachable);
        // Being offline is not enough: until StartNetWorkCheck is set, no alert may come.
        player.Wait(4s);
        EXPECT_EQ(bridge.titles, "");

        ZSDK::Instance()->StartNetWorkCheck = true;
        player.Wait(7s);
        EXPECT_EQ(bridge.titles, "Network error");
        // Calls the method by its name on the node, as a press of the alert's button would, with
        // "1" as the button's value.
        Binding message = ClassRegistry::Instance().Bind(Scene::Find("Z_SDK"), "AlertCallBack").value();
        message.Invoke(std::string("1"));
        EXPECT_TRUE(Frame::QuitRequest());
    });
}

TEST_F(StartUpTest, NativeMessagesReachTheFacadeByName)
{
    Play([](Player& player) {
        player.Step();
        std::vector<bool> unzipped;
        ZSDK::Instance()->OnUnZipCallBack = Unowned([&](bool ok, const std::string&) { unzipped.push_back(ok); });
        SendNativeMessage("Z_SDK", "UnZipCallBack", "0");
        SendNativeMessage("Z_SDK", "UnZipCallBack", "1");
        SendNativeMessage("Z_SDK", "PrivacyCall", "");
        SendNativeMessage("Z_SDK", "IdafCallBack", "an id");
        // The results are checked only after two more frames, which give the messages time to be
        // delivered. The two unzip results must arrive in the order sent, "0" as false and "1" as
        // true.
        player.Step(2);
        EXPECT_EQ(unzipped, (std::vector{false, true}));
        EXPECT_EQ(Preferences::GetInt("GamePrivacyOk"), 1);
        EXPECT_EQ(Tools::IOSADFA, "an id");
    });
}

} // namespace

} // namespace lk
