/*
 * Prints a test page on a port printer made for the purpose. Each sample stands between the codes
 * that switch its style on and off, with normal text before and after them all.
 */
#include "shell/printing/sample_printout.h"

#include "shell/printing/port_printer.h"
#include "shell/printing/printout.h"

namespace tavrolin {
namespace {

struct TSample {
    TPrinterCode On;
    const char* Text;
    TPrinterCode Off;
};

constexpr const char* NormalText = "This is normal text - 10 CPI";

// The 12 CPI pitch has no code to end it, so 10 CPI, the pitch set at the start, takes that place.
constexpr TSample Samples[] = {
    {pcExpandedOn, "This is expanded text", pcExpandedOff},
    {pcCondensedOn, "This is condensed text", pcCondensedOff},
    {pcBoldOn, "This is Bold text", pcBoldOff},
    {pcUnderlineOn, "This is Underlined text", pcUnderlineOff},
    {pcItalicOn, "This is Italic text", pcItalicOff},
    {pc12Cpi, "This is normal text - 12 CPI", pc10Cpi},
};

void PrintSamples(TPrinter& printer, const std::string& heading) {
    printer.WriteLn(heading + "\r\n\r\n");
    printer.SendCode(pc10Cpi);
    printer.WriteLn(NormalText);
    printer.WriteLn();
    for (const TSample& sample : Samples) {
        printer.SendCode(sample.On);
        printer.WriteLn(sample.Text);
        printer.WriteLn();
        printer.SendCode(sample.Off);
    }
    // The same line as before the samples, so a style that was not switched off shows up by
    // comparison.
    printer.WriteLn(NormalText);
}

} // namespace

void RunTestPrintout(const TPrinterRec& setup) {
    const std::string title = "Test Printout : " + setup.Name;
    TPortPrinter port(setup);
    RunPrintJob(port, title, [&](TPrinter& printer) { PrintSamples(printer, title); });
}

} // namespace tavrolin
