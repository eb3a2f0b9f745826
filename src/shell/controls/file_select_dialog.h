#pragma once

#include "platform/ui/file_dialog.h"

namespace tavrolin {

/// The file dialog for choosing an existing file. It asks whether a drive is ready before it looks
/// at it.
class TFileSelectDialog : public TFileDialog {
public:
    using TFileDialog::TFileDialog;

private:
    bool AcceptDrive(std::string_view typed) override;
    bool DirectoryValid(std::string_view path) const override;
    bool FileNameValid(std::string_view path) const override;
    void Complain(const std::string& text) override;
};

/// True for a directory that exists, on a drive that is ready.
bool DirectoryPathValid(std::string_view path);

} // namespace tavrolin
