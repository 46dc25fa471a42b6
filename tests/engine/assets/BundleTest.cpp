/*
 * Packs a small folder into a bundle and reads it back, directly and through the loads that finish
 * in a later frame. The tests cover lookup by type and name, how long an asset stays alive, the
 * timing on the virtual clock and damaged data. Errors are counted with a log listener, since a
 * failed load gives an empty result instead of throwing.
 */
#include "engine/assets/BundleLoad.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/ui/graphics/Image.h"
#include "support/Errors.h"
#include "support/PackFixture.h"

namespace lk {
namespace {

class Bundles : public PackFixture {
protected:
    void SetUp() override
    {
        Write("bag/Key.svg", R"(<svg viewBox="0 0 4 4"/>)");
        Write("bag/Key.yaml", "image: Key");
        Write("bag/note.txt", "under the mat");
        // Pack answers with its error text, so an empty string means that the bundle was written.
        ASSERT_EQ(Pack(), "");
    }
};

TEST_F(Bundles, AssetsAreFoundByTypeAndByNameInAnyCase)
{
    const auto bundle = Open("bag");
    EXPECT_EQ(bundle->Load<Prefab>("KEY")->Name(), "Key");
    // The picture is found both as a sprite and as a texture, and the two loads share one texture
    // object.
    EXPECT_EQ(bundle->Load<Sprite>("key")->texture, bundle->Load<Texture>("key"));
    EXPECT_EQ(bundle->Load<TextAsset>("Note")->Bytes(), "under the mat");
    EXPECT_FALSE(bundle->Load<TextAsset>("Key"));
}

TEST_F(Bundles, AnAssetLivesOnlyWhileItIsUsed)
{
    const auto bundle = Open("bag");
    const Ref<Node> key = bundle->Load<Prefab>("Key")->Instantiate();
    // A weak pointer, so that the test itself does not keep the sprite alive; the node's image is
    // what holds it.
    const std::weak_ptr sprite = bundle->Load<Sprite>("Key");
    EXPECT_EQ(sprite.lock(), key->GetComponent<Image>()->GetSprite());
    key->DestroyNow();
    Frame::Step(16ms);
    EXPECT_TRUE(sprite.expired());
}

TEST_F(Bundles, OnTheVirtualClockALoadTakesExactlyOneFrame)
{
    Clock::MakeVirtual({}, 0s);
    const BundleLoad load = BundleLoad::FromBytes("bag", *ReadWholeFile(BundleFile("bag")));
    // The result can be taken at once, while IsDone still waits for the frame. This keeps the
    // number of frames the same however fast the other thread was.
    ASSERT_TRUE(load.Result());
    const PrefabLoad scene = PrefabLoad::From(load.Result(), "KEY");
    const PrefabLoad none = PrefabLoad::From(load.Result(), "Note");
    EXPECT_FALSE(load.IsDone());
    EXPECT_FALSE(scene.IsDone());
    Frame::Step(16ms);
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(scene.IsDone());
    EXPECT_TRUE(none.IsDone());

    // A scene read on another thread is made as one loaded in the frame.
    const Ref<Node> key = scene.Result()->Instantiate();
    EXPECT_EQ(key->Name(), "Key");
    EXPECT_EQ(key->GetComponent<Image>()->GetSprite(), load.Result()->Load<Sprite>("Key"));
    EXPECT_FALSE(none.Result()) << "a text is no scene";
}

TEST_F(Bundles, DamageIsAnErrorLineOrDoesNoHarm)
{
    ExpectError("Cannot load the bundle");
    int errors = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    EXPECT_FALSE(BundleLoad::FromFile(BundleFile("missing")).Result());
    // The same missing file is asked for twice, and the count below must stay at one.
    EXPECT_FALSE(BundleLoad::FromFile(BundleFile("missing")).Result());
    EXPECT_EQ(errors, 1) << "a bundle that fails again is not told again";

    const std::string whole = *ReadWholeFile(BundleFile("bag"));
    // Tries every thirteenth offset, beginning with an empty bundle. The offset is part of the
    // name because a repeated failure under one name could stay silent.
    for (size_t at = 0; at < whole.size(); at += 13) {
        errors = 0;
        EXPECT_FALSE(Bundle::FromBytes(fmt::format("cut at {}", at), whole.substr(0, at)));
        EXPECT_EQ(errors, 1);

        std::string flipped = whole;
        // The mask is not zero, so the byte is certain to change. The damage may lie where it does
        // not matter, and then the contents must still be right.
        flipped[at] ^= 0x55;
        if (const auto bundle = Bundle::FromBytes(fmt::format("flipped at {}", at), flipped)) {
            EXPECT_EQ(bundle->Load<TextAsset>("note")->Bytes(), "under the mat");
            EXPECT_TRUE(bundle->Load<Prefab>("Key")->Instantiate());
        } else {
            // The count was not reset after the cut, so one error from there and one from the flip
            // make 2.
            EXPECT_EQ(errors, 2);
        }
    }
}

} // namespace
} // namespace lk
