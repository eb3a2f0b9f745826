#pragma once

#include "shell/printing/printer.h"

namespace tavrolin {

/// A job on a parallel port. It waits while the printer is busy, offers to retry after an error,
/// and uses up all keys and clicks, of which Esc offers to abandon the job.
class TPortPrinter final : public TPrinter {
public:
    using TPrinter::TPrinter;

    void WriteStr(std::string_view text) override;
    void StartJob() override;
    std::unique_ptr<TView> OpenPrintWindow(const std::string& title) override;
    void EndJob() override;

private:
    Byte CallPort(Byte function, char character = 0) const;
    void CheckAbort();
    bool CheckReady(bool wait);
    TPrintError WaitReady(bool wait);
};

} // namespace tavrolin
