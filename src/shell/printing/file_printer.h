#pragma once

#include "platform/streams/buf_stream.h"
#include "shell/printing/printer.h"

namespace tavrolin {

/// A job that goes into a file, whose name it asks for when it starts. It adds no codes to those
/// that the printout sends.
class TFilePrinter final : public TPrinter {
public:
    using TPrinter::TPrinter;

    void WriteStr(std::string_view text) override;
    void StartJob() override;
    std::unique_ptr<TView> OpenPrintWindow(const std::string& title) override;
    void EndJob() override;

private:
    void CheckReady();

    std::string FileName;
    std::optional<TBufStream> Stream;
};

} // namespace tavrolin
