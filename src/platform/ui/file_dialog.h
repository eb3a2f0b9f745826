#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/file_list.h"
#include "platform/ui/input_line.h"

namespace tavrolin {

/// Asks for a file, which need not exist, starting in the current directory. It ends with cmOK for
/// a file's name; a directory or a wildcard is shown instead.
class TFileDialog : public TDialog {
public:
    TFileDialog(std::string wildCard, std::string title, std::string inputLabel);

    /// What the name line holds at first, in place of the wildcard. Of a whole path that is too
    /// long for the line, the directory is listed and the name kept.
    void SetData(std::string_view name);
    /// After cmOK: the whole path, in upper case.
    const std::string& GetData() const { return Chosen; }

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;
    bool Valid(Word command) override;

protected:
    // What a descendant may be stricter about.

    /// Asked about the text as typed, before any drive is touched. False after a complaint.
    virtual bool AcceptDrive(std::string_view /*typed*/) { return true; }
    virtual bool DirectoryValid(std::string_view path) const;
    /// A name that does not fit 8.3 is refused, because cut short it would be another file's.
    virtual bool FileNameValid(std::string_view path) const;
    virtual void Complain(const std::string& text);

private:
    std::string GetFileName() const;
    void ShowDirectory(const std::string& directory, const std::string& wildCard);

    TInputLine& FileName;
    TFileList* FileList;
    std::string WildCard;
    std::string Directory;
    std::string Chosen;
};

} // namespace tavrolin
