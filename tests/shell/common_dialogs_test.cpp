/*
 * Runs PlaceNearView over a table of origins and checks that a window lands one step right and
 * down from its reference, or at 2, 1 when there is none or too little would show.
 */
#include "support/app/program_test.h"

#include "platform/ui/application.h"
#include "shell/controls/common_dialogs.h"

namespace tavrolin {
namespace {

using CommonDialogs = TProgramTest;

TEST_F(CommonDialogs, ANewWindowStepsOnFromTheLastWhileHalfOfItWouldShow) {
    struct TCase {
        std::optional<TPoint> Reference;
        TPoint Expected;
    };
    // A viewer's size, on a desktop of 80 by 23.
    constexpr TPoint size = {72, 16};
    // Half the size is 36 by 8. An x of 44 just fits, as 44 + 36 = 80, and 45 does not; a y of 15
    // fits, as 15 + 8 = 23. To the left, -35 still shows 37 columns.
    const TCase cases[] = {
        {std::nullopt, {2, 1}},   {TPoint{2, 1}, {3, 2}},     {TPoint{43, 5}, {44, 6}},
        {TPoint{44, 5}, {2, 1}},  {TPoint{70, 1}, {2, 1}},    {TPoint{10, 14}, {11, 15}},
        {TPoint{10, 15}, {2, 1}}, {TPoint{-36, 3}, {-35, 4}}, {TPoint{-60, 3}, {2, 1}},
    };
    Start();
    for (const auto& [reference, expected] : cases) {
        TView window(TRect::At({30, 10}, size));
        const TView other(TRect::At(reference.value_or(TPoint{}), size));
        PlaceNearView(window, reference ? &other : nullptr);
        EXPECT_EQ(window.Origin, expected)
            << "next to " << other.Origin.X << ", " << other.Origin.Y;
    }
}

} // namespace
} // namespace tavrolin
