/*
 * Runs the demonstration and maps its outcome to an exit status: 2 without a terminal, 1 after a
 * hang-up, else 0.
 */
#include "e2e/demo/demo_app.h"
#include "platform/terminal/plain_terminal.h"

int main() {
    if (!tavrolin::HasTerminal()) {
        return 2;
    }
    try {
        tavrolin::TDemoApp().Run();
    } catch (const tavrolin::THangUp&) {
        return 1;
    }
    return 0;
}
