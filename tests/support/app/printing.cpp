/*
 * Works the print dialogs as a user would and reads the result from the sandbox: a job on a port
 * arrives in LPT1, a job to a file in Z/PRINTED.TXT.
 */
#include "support/app/printing.h"

namespace tavrolin {
namespace {

TAppDriver& ChoosePrinter(TAppDriver& app, const char* printer) {
    // Once it is selected, its name stands above the list as well.
    return app.Choose({printer, app.Screen().Find(printer, 1) ? 1 : 0});
}

std::string PrintToFile(TAppDriver& app, const TSandbox& box) {
    // Without this, the file of an earlier job could pass for this one's if nothing gets printed.
    box.Remove("Z/PRINTED.TXT");
    app.Press(kbEnter).Type("Z:\\PRINTED.TXT").Press(kbEnter);
    return box.Read("Z/PRINTED.TXT");
}

} // namespace

std::string PrintToPort(TAppDriver& app, const TSandbox& box, const char* printer) {
    box.Write("LPT1");
    ChoosePrinter(app.Click(") Printer"), printer).Press(kbEnter);
    return box.Read("LPT1");
}

std::string PrintToTextFile(TAppDriver& app, const TSandbox& box) {
    return PrintToFile(app.Click("File (ASCII text)"), box);
}

std::string PrintToCodedFile(TAppDriver& app, const TSandbox& box, const char* printer) {
    return PrintToFile(ChoosePrinter(app.Click("File (with printer codes)"), printer), box);
}

} // namespace tavrolin
