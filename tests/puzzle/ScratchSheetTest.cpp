#include "puzzle/operations/ScratchSheet.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using enum ScratchSheet::Mode;

const Bitmap kOpaque({100, 100}, Rgba8{});

TEST(ScratchSheet, StampsCoverTheirShapeWithinThePicture)
{
    struct Case {
        glm::ivec2 centre;
        bool round;
        int texels;
    };
    for (const auto [centre, round, texels] : {Case{{50, 50}, false, 41 * 41}, Case{{0, 99}, false, 21 * 21},
                                               Case{{-21, 50}, false, 0}, Case{{50, 50}, true, 1257}}) {
        ScratchSheet sheet(kOpaque, Paint);
        round ? sheet.StampCircle(centre, 20) : sheet.StampBox(centre, {20, 20});
        EXPECT_FLOAT_EQ(sheet.Coverage(), texels / 10000.0f);
    }
}

TEST(ScratchSheet, FinishesOnlyBeyondTheRate)
{
    for (const ScratchSheet::Mode mode : {Erase, Paint}) {
        ScratchSheet sheet(kOpaque, mode);
        sheet.StampBox({50, 49}, {50, 49});
        EXPECT_FALSE(sheet.IsFinished(0.99f));
        sheet.StampBox({50, 99}, {5, 0});
        EXPECT_TRUE(sheet.IsFinished(0.99f));
        sheet.Restore();
        EXPECT_EQ(sheet.Coverage(), mode == Erase ? 1 : 0);
        EXPECT_FALSE(ScratchSheet(Bitmap({4, 4}, Rgba8{.a = 0}), mode).IsFinished(0.5f));
    }
    EXPECT_EQ(ScratchSheet(kOpaque, Erase).TexelAt({-50, 25}, {200, 100}), glm::ivec2(25, 75));
}

} // namespace

} // namespace lk
