#include "puzzle/operations/ScratchSheet.h"
#include "puzzle/operations/TextureBrush.h"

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

TEST(TextureBrush, AStrokeLeavesNoGapBetweenTwoPointsAndStampsInTheAreasScale)
{
    using enum TextureBrush::Shape;
    // The area is twice the picture's size, so local units are half texels; a box of radius 5 is 11 texels wide.
    TextureBrush brush(ScratchSheet(kOpaque, Paint), {200, 200}, {5, 5});
    brush.Begin({-40, 0});
    brush.StrokeTo({0, 0});
    // Texels 25 to 55 of row 50: the start at 30, the end at 50 and the midpoint at 40 close the gap.
    EXPECT_FLOAT_EQ(brush.Coverage(), 31 * 11 / 10000.0f);

    // A new stroke begins where the finger comes down, not halfway back to the last.
    brush.End();
    // A quarter of a circle of radius 5 in the corner, then the box over it.
    brush.Begin({-100, -100}, Circle);
    EXPECT_FLOAT_EQ(brush.Coverage(), (31 * 11 + 26) / 10000.0f);
    brush.StrokeTo({-100, -100});
    EXPECT_FLOAT_EQ(brush.Coverage(), (31 * 11 + 6 * 6) / 10000.0f);

    brush.Restore();
    EXPECT_FALSE(brush.IsStroking());
    EXPECT_EQ(brush.Coverage(), 0);
    EXPECT_THROW(TextureBrush(ScratchSheet(kOpaque, Erase), {0, 10}, {1, 1}), std::invalid_argument);
}

} // namespace

} // namespace lk
