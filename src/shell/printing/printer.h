#pragma once

#include "shell/printing/printer_rec.h"

#include <memory>

namespace tavrolin {

class TView;

/// Why a job has stopped.
enum TPrintError { peNone, pePaperOut, peNotReady, peTimedOut, peCancelled, peAbandoned };

/// What a printout writes to, for one job. Once the job has stopped, of which the user has been
/// told, nothing more is sent; so a printout need not look, but may, to save itself the work.
class TPrinter {
public:
    explicit TPrinter(TPrinterRec setup) : Setup(std::move(setup)) {}
    virtual ~TPrinter() = default;

    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    const TPrinterRec Setup;

    bool Stopped() const { return ErrorCode != peNone; }

    virtual void WriteStr(std::string_view text) = 0;
    /// The text, CR and LF.
    void WriteLn(std::string_view text = "") { WriteStr(std::string(text) + "\r\n"); }
    /// Sends nothing when the printer has no such code.
    void SendCode(TPrinterCode code) { WriteStr(ParsePrinterCodes(Setup.Codes[code])); }

    // RunPrintJob calls these.

    virtual void StartJob() = 0;
    /// The progress window, if there is one; it is on the desktop for as long as it lives.
    virtual std::unique_ptr<TView> OpenPrintWindow(const std::string& title) = 0;
    /// Delivers what is still buffered, and reports it if that fails.
    virtual void EndJob() = 0;

protected:
    /// Stops the job and tells the user that the file or device of that name cannot be written.
    void ReportWriteError(const std::string& name);

    TPrintError ErrorCode = peNone;
};

} // namespace tavrolin
