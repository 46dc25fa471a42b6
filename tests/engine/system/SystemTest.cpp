/*
 * Checks how preferences, the settings overlay and the UTF-8 helpers cope with bad input as well
 * as good. Preferences live in a file in the data folder, so their test switches folders to force
 * a fresh read. A refused overlay has to leave the settings as an earlier, accepted one made them.
 */
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "support/EngineTest.h"

namespace lk {
namespace {

using System = EngineTest;

TEST_F(System, PreferencesComeBackFromTheirFileAndADamagedOneIsSetAside)
{
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "门");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");

    // The file lacks its closing brace, so it counts as holding no keys, and its bytes are kept
    // under another name.
    const TempFolder damaged;
    WriteFileAtomically(damaged / "preferences.json", "{\"int\": 3");
    Device::SetDataFolder(damaged.Path());
    EXPECT_FALSE(Preferences::HasKey("int"));
    EXPECT_EQ(ReadWholeFile(damaged / "preferences.damaged.json"), "{\"int\": 3");

    Device::SetDataFolder(dataFolder.Path());
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "门");
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(System, ASettingsOverlayMergesOrIsRefusedWhole)
{
    Settings::Overlay(R"({"build": {"termsUrl": "https://terms"}})");
    // The third case pairs a usable termsUrl with a wrong db. The URL read back below shows that
    // not even the good half was taken.
    for (const char* bad : {"", "[]", R"({"build": {"termsUrl": "lost", "db": "500"}})", R"({"keys": 1})"})
        EXPECT_ANY_THROW(Settings::Overlay(bad)) << bad;
    EXPECT_ANY_THROW(Settings::OverlayFile(dataFolder / "missing.json"));

    EXPECT_EQ(Settings::GetString("build.termsUrl"), "https://terms");
    EXPECT_EQ(Settings::GetInt("build.db", 7), 0);
    EXPECT_EQ(Settings::GetInt("build.db.deeper", 7), 7);
}

TEST(Utf8Text, CountsCodePointsAndSurvivesMalformedBytes)
{
    EXPECT_EQ(Utf8::Length("a门😀"), 3u);
    EXPECT_EQ(Utf8::Substring("a门😀b", 1, 2), "门😀");
    EXPECT_EQ(Utf8::Substring("a", 5), "");
    // The literal is split because b is a hex digit and would be read into the escape before it.
    // E9 97 starts a three-byte character and F0 a four-byte one; each cut-off run becomes one
    // U+FFFD.
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("a\xE9\x97"
                                        "b😀\xF0")),
              "a\uFFFDb😀\uFFFD");
}

} // namespace
} // namespace lk
