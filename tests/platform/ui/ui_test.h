#pragma once

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu_view.h"
#include "platform/ui/static_text.h"
#include "platform/ui/status_line.h"
#include "support/drivers/app_driver.h"

namespace tavrolin {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

inline constexpr Word cmFirst = 100;
inline constexpr Word cmSecond = 101;
inline constexpr Word cmThird = 102;

/// A bare application with a small menu and the standard keys.
class TUiTest : public testing::Test {
protected:
    /// Runs a dialog that the test has filled. The command that ends it goes to Result.
    TAppDriver& Execute(TDialog& dialog) {
        Result = cmNone;
        return App.Run([&] { Result = ExecuteDialog(dialog); });
    }

    template <typename Window = TWindow>
    Window& Open(const TRect& bounds, const std::string& title) {
        Window* window = nullptr;
        App.Run([&] { window = InsertWindow(std::make_unique<Window>(bounds, title)); });
        return *window;
    }

    TScreenShot Screen() const { return App.Screen(); }

    /// For the tests' own dialog, which must outlive the program that may still be running it.
    TDialog Dialog{{0, 0, 40, 12}, "Test"};
    Word Result = cmNone;
    /// The commands that reached the application unhandled.
    std::vector<Word> Unhandled;
    TAppDriver App{[this] { TTestApplication(Unhandled).Run(); }};

private:
    class TTestApplication : public TApplication {
    public:
        explicit TTestApplication(std::vector<Word>& unhandled) : Commands(unhandled) {
            const TMenu more = {NewItem("~T~hird", cmThird, 0)};
            const TMenu one = {NewItem("~F~irst", "F2", kbF2, cmFirst, 0), NewLine(),
                               NewItem("~S~econd", cmSecond, 0), NewSubMenu("~M~ore", 0, more)};
            MenuBar = &Add<TMenuBar>({0, 0, Size.X, 1}, TMenu{NewSubMenu("~O~ne", 0, one),
                                                              NewSubMenu("T~w~o", 0, more)});
            const TStatusDef keys = {0, 0, StdStatusKeys({{"~F3~ Third", kbF3, cmThird}})};
            StatusLine = &Add<TStatusLine>({0, Size.Y - 1, Size.X, Size.Y}, std::vector{keys});
        }

        void HandleEvent(TEvent& event) override {
            TApplication::HandleEvent(event);
            if (event.What == evCommand) {
                Commands.push_back(event.Command);
            }
        }

    private:
        std::vector<Word>& Commands;
    };
};

} // namespace tavrolin
