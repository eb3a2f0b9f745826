/*
 * Tests the dialog that lists the stored scans, both for choosing one and for erasing them.
 * StartWith fills the catalogue directly, without scanning, and Select opens the dialog and leaves
 * the outcome in Chosen once it closes. The focused line and the sort order live on in the
 * catalogue between two openings, so the steps within a test build on each other.
 */
#include "support/app/program_test.h"

#include "scanstore/catalogue.h"
#include "windows/scans/scans_dialog.h"

namespace tavrolin {
namespace {

class ScansDialog : public TProgramTest {
protected:
    /// Scans that are in this order by time.
    void StartWith(const std::vector<std::string>& descriptions) {
        Start().Run([&] {
            for (const std::string& description : descriptions) {
                TScanHeaderRec header;
                header.Drive = 3;
                // The count grows with each insertion and gives the times 0, 1, 2 and so on, so
                // sorting by time keeps the order of the descriptions.
                header.ScanTime = Catalogue->Count();
                header.Description = description;
                header.FileName = description + ".kvt";
                Box.Write("Z/" + header.FileName);
                ASSERT_TRUE(Catalogue->Insert(header));
            }
        });
    }

    // SelectScan returns when the dialog closes, so Chosen keeps its old value until the caller
    // has pressed a key that ends it.
    TAppDriver& Select() {
        return App().Run([this] {
            const auto scan = SelectScan("Choose");
            Chosen = scan ? Catalogue->LoadRecord(*scan)->Description : "nothing";
        });
    }

    std::string Chosen;
};

TEST_F(ScansDialog, GivesTheScanOnTheFocusedLineAndRemembersLineAndOrder) {
    StartWith({"pear", "apple", "fig"});
    Select().Press(kbDown).Press(kbEnter);
    EXPECT_EQ(Chosen, "apple");
    Select().Click("Desc.").Press(kbEnter);
    EXPECT_EQ(Chosen, "fig");
    Select().Press(kbDown).Press(kbSpace);
    EXPECT_EQ(Chosen, "pear");

    Select();
    EXPECT_THAT(Screen(), Shows("(•) Desc."));
    App().Press(kbDel).Type("y").Press(kbEsc);
    EXPECT_EQ(Chosen, "nothing");
    Select().Press(kbEnter);
    EXPECT_EQ(Chosen, "fig") << "the remembered line is gone";

    Select().Press(kbDel).Type("y").Press(kbDel).Type("y").Press(kbEnter);
    EXPECT_EQ(Chosen, "nothing");
    Select();
    EXPECT_THAT(Screen(), Shows("There are no scans stored yet !"));
    App().Press(kbEnter);
}

TEST_F(ScansDialog, OpensWithTheRememberedLineAsNearTheMiddleAsTheListAllows) {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
        names.push_back("scan" + std::to_string(i));
    }
    StartWith(names);
    for (const auto& [remembered, top] : {std::pair{3, 0}, {8, 3}, {19, 9}}) {
        Catalogue->Selected = remembered;
        Select();
        EXPECT_THAT(Screen().Row(Screen().Find("Drive / Type")->Y + 1),
                    testing::HasSubstr(names[top] + " "));
        App().Press(kbEsc);
    }
}

TEST_F(ScansDialog, ZoomedItsButtonsStayAtTheBottomRight) {
    StartWith({"pear"});
    Select();
    const TPoint before = *Screen().Find("Cancel");
    App().Click("↑");
    // Zooming moves the bottom right corner four columns right and one row down, and the buttons
    // must move just as far.
    EXPECT_EQ(Screen().Find("Cancel"), before + TPoint(4, 1));
    App().Press(kbEsc);
}

TEST_F(ScansDialog, ErasesOnlyWhatIsConfirmed) {
    constexpr TAttr disabledButton = 0x78;
    StartWith({"pear", "apple"});
    Menu("Scans", "Delete Scan...").Choose("apple").Type("n");
    EXPECT_TRUE(Box.Exists("Z/apple.kvt"));
    // The refused erasure left the dialog open with apple still focused, so this asks about the
    // same scan again.
    App().Press(AltKey('d')).Type("y");
    EXPECT_FALSE(Box.Exists("Z/apple.kvt"));
    EXPECT_TRUE(Box.Exists("Z/pear.kvt"));

    // The last Del meets an empty list and must not ask anything.
    App().Press(kbDel).Type("y").Press(kbDel);
    EXPECT_THAT(Screen(), AllOf(Not(Shows("pear")), Not(Shows("Erase scan ?"))));
    EXPECT_EQ(Screen().AttrOf("Delete"), disabledButton);

    App().Press(kbEnter);
    Box.Write("C/readme.txt");
    TakeScan();
    // With a scan in the catalogue again, the dialog must offer Delete once more.
    Menu("Scans", "Delete Scan...").Press(AltKey('d'));
    EXPECT_THAT(Screen(), Shows("Erase scan ?"));
}

} // namespace
} // namespace tavrolin
