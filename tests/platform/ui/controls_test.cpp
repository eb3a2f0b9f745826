/*
 * Fills the fixture's dialog with controls, runs it through Execute, feeds it keys and mouse
 * actions and then reads Result, the controls' data or the screen. Controls are added before
 * Execute, and a dialog that has ended can be executed again with its data and focus kept. Bounds
 * are local to the dialog while the mouse works in screen cells, so At converts between them.
 */
#include "platform/ui/ui_test.h"

#include "platform/ui/cluster.h"
#include "platform/ui/input_line.h"
#include "platform/ui/list_viewer.h"
#include "platform/ui/message_box.h"

namespace tavrolin {
namespace {

class Controls : public TUiTest {
protected:
    /// A point of the dialog, on the screen.
    TPoint At(TPoint local) const { return local - Dialog.MakeLocal({}); }

    TListBox& AddList(const TRect& bounds, const TRect& bar, int columns, int count) {
        // The scroll bar is an argument here, so it enters the dialog before the list that uses
        // it.
        auto& list = Dialog.Add<TListBox>(bounds, Dialog.Add<TScrollBar>(bar), columns);
        std::vector<std::string> items;
        for (int i = 0; i < count; ++i) {
            items.push_back("item" + std::to_string(i));
        }
        list.NewList(std::move(items));
        return list;
    }
};

TEST_F(Controls, EnterPressesTheFocusedButtonOrElseTheDefaultOne) {
    Dialog.Add<TInputLine>({2, 2, 20, 3}, 10);
    Dialog.Add<TButton>({2, 9, 12, 11}, "~Y~es", cmYes, bfDefault);
    Dialog.Add<TButton>({14, 9, 24, 11}, "~N~o", cmNo);

    Execute(Dialog).Type("n").Press(kbEnter);
    EXPECT_EQ(Result, cmYes);
    Execute(Dialog).Press(kbShiftTab).Press(kbEnter);
    EXPECT_EQ(Result, cmNo);
    // The focus is still on No from the run before, so the bare letter works as a shortcut. In the
    // input line it would be text, as the n was in the first run.
    Execute(Dialog).Type("y");
    EXPECT_EQ(Result, cmYes);

    Execute(Dialog).Drag("Yes", "Test").Run([] { DisableCommands({cmNo}); });
    App.Click("No").Press(AltKey('n'));
    EXPECT_EQ(Result, cmNone);
    App.Click("■");
    EXPECT_EQ(Result, cmCancel);
}

TEST_F(Controls, AnInputLineEditsSelectsAndScrolls) {
    auto& input = Dialog.Add<TInputLine>({2, 2, 10, 3}, 12);
    input.SetData("replaced");
    Execute(Dialog).Type("café").Press(kbHome).Press(kbDel).Press(kbIns).Type("A").Press(kbIns);
    EXPECT_EQ(input.GetData(), "Af\x82");

    // Shift and Right select the f, which the dash replaces; End and Back remove the é. That
    // leaves two characters of the twelve allowed, so ten digits fit and xyz is dropped.
    App.Press(kbRight, kbShift).Type("-").Press(kbEnd).Press(kbBack).Type("0123456789xyz");
    EXPECT_EQ(input.GetData(), "A-0123456789");
    EXPECT_THAT(Screen(), Shows("◄456789 "));
    EXPECT_EQ(Screen().Cursor(), At({9, 2}));

    // The field shows 4 at column 3, so the drag runs from the 5 to the 8. The end cell is not
    // included: 5, 6 and 7 go.
    App.Drag(At({4, 2}), At({7, 2})).Press(kbDel);
    EXPECT_EQ(input.GetData(), "A-0123489");
}

TEST_F(Controls, AValidatorHoldsTheDialogAndTheFocusButNotCancel) {
    auto& number =
        Dialog.Add<TInputLine>({2, 2, 10, 3}, 3, std::make_unique<TRangeValidator>(1, 99))
            .WithOptions(ofValidate);
    Dialog.Add<TButton>({2, 9, 12, 11}, "Ok", cmOK, bfDefault);
    Dialog.Add<TButton>({14, 9, 24, 11}, "Cancel", cmCancel);

    // The validator refuses the x at once, but 100 is judged only when the focus or the dialog is
    // to be left.
    Execute(Dialog).Type("1x00");
    for (const KeyCode key : {kbTab, kbEnter}) {
        App.Press(key);
        EXPECT_THAT(Screen(), Shows("Value not in the range 1 to 99"));
        App.Press(kbEnter);
        EXPECT_EQ(Dialog.Current(), &number);
    }
    App.Click("Cancel");
    EXPECT_EQ(Result, cmCancel);
    Execute(Dialog).Press(kbBack).Press(kbEnter);
    EXPECT_EQ(Result, cmOK);
    EXPECT_EQ(number.GetData(), "10");
}

TEST_F(Controls, ClustersFillColumnsAndAnswerKeysAndClicks) {
    auto& boxes = Dialog.Add<TCheckBoxes>({2, 2, 38, 4}, {"~O~ne", "Second", "Three"}).WithHelp(20);
    auto& radios = Dialog.Add<TRadioButtons>({2, 6, 38, 7}, {"Left", "~R~ight"});
    Dialog.Add<TLabel>({2, 5, 20, 6}, "~S~ide", radios);

    // Two rows put Three in a second column, so Right reaches it from One and Space sets bit 2.
    // The click sets bit 1; the drag ends on another box and changes nothing. The help context is
    // 20 plus the index of Second.
    Execute(Dialog).Press(kbRight).Press(kbSpace).Click("Second").Drag("Second", "Three");
    EXPECT_EQ(boxes.GetData(), 0b110U);
    EXPECT_EQ(Dialog.GetHelpCtx(), 21);
    App.Type("s").Press(kbRight);
    EXPECT_THAT(Screen(), AllOf(Shows("[ ] One     [X] Three"), Shows("( ) Left  (•) Right")));
    App.Press(kbDown).Type("o");
    EXPECT_EQ(radios.GetData(), 0U);
    EXPECT_EQ(boxes.GetData(), 0b111U);
}

TEST_F(Controls, AListFollowsKeysWheelAndScrollBarAtAnyLength) {
    auto& list = AddList({2, 2, 30, 7}, {30, 2, 31, 7}, 1, 70'000);
    Execute(Dialog).Press(kbPgDn).Press(kbDown).Press(kbHome);
    EXPECT_EQ(list.Focused, 2);
    App.Wheel("item3", 2);
    EXPECT_EQ(list.TopItem, 8);
    App.Click("▼").Click(At({30, 5}));
    EXPECT_EQ(list.Focused, 13);
    App.Drag(At({30, 3}), At({30, 9}));
    EXPECT_EQ(Screen().AttrOf("item69999"), 0x2F);
}

TEST_F(Controls, HoldingTheButtonOutsideAListScrollsFasterFurtherOut) {
    using namespace std::chrono_literals;
    auto& list = AddList({2, 2, 30, 7}, {30, 2, 31, 7}, 1, 1000);
    Execute(Dialog).MouseDown("item0").MouseMove(At({5, 7})).Wait(1s);
    // The step is the distance from the nearest row of the list, which covers 2 to 6: row 9 gives
    // 3 and row 0 gives -2. Row 15 is nine away, but the step stops at 5.
    for (const auto& [row, step] : {std::pair{7, 1}, {9, 3}, {15, 5}, {0, -2}}) {
        App.MouseMove(At({5, row}));
        const int before = list.Focused;
        // Waiting in short slices catches a single repeat; one long wait could add up several.
        for (int tries = 0; tries < 100 && list.Focused == before; ++tries) {
            App.Wait(5ms);
        }
        EXPECT_EQ(list.Focused - before, step) << row;
    }
}

TEST_F(Controls, SeveralColumnsScrollByWholeColumns) {
    AddList({2, 2, 23, 5}, {2, 5, 23, 6}, 2, 20);
    // Items run down columns of three, so the focus goes 0, 1, 4, 7. Item 7 is in the third
    // column, and the view moves by one whole column to show it.
    Execute(Dialog).Press(kbDown).Press(kbRight).Press(kbRight);
    EXPECT_THAT(Screen(), Shows(" item3    │ item6"));
    EXPECT_EQ(Screen().AttrOf("item7"), 0x2F);
}

TEST_F(Controls, AMessageBoxWrapsCentresAndShowsItsTextLiterally) {
    App.Run([&] {
        Result = MessageBoxRect({30, 10}, "\3A%s.TXT\r\rsome words that need a second line",
                                mfConfirmation | mfYesButton | mfNoButton);
    });
    EXPECT_THAT(Screen().Rows({25, 7, 55, 17}),
                ElementsAre("╔═[■]═════ Confirm ══════════╗", "║                            ║",
                            "║           A%s.TXT          ║", "║                            ║",
                            "║  some words that need a    ║", "║  second line               ║",
                            "║                            ║", "║      Yes   ▄      No   ▄   ║",
                            "║     ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀   ║", "╚════════════════════════════╝"));
    App.Type("n");
    EXPECT_EQ(Result, cmNo);
}

} // namespace
} // namespace tavrolin
