/*
 * Lets the user pick or type a file name and refuses to close on anything else. Focusing an entry
 * in the list copies its name to the name line. On cmOK, Valid completes the typed text through
 * GetFileName and then either lists a directory, complains, or stores the path in Chosen and lets
 * the dialog end. Directory must end in a backslash, since names and wildcards are appended to it
 * directly.
 */
#include "platform/ui/file_dialog.h"

#include "platform/dos/directory.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/path.h"
#include "platform/ui/button.h"
#include "platform/ui/history.h"
#include "platform/ui/message_box.h"
#include "platform/ui/static_text.h"

namespace tavrolin {
namespace {

constexpr int LongestTypedName = 79;
constexpr TRect InfoPane = {1, 16, 48, 18};

std::string EntryDetails(const TDosEntry& entry) {
    // The question marks fill the place of month 0, so that month 3 starts at index 9, "Mar".
    constexpr std::string_view months = "???JanFebMarAprMayJunJulAugSepOctNovDec";
    const DateTime time = UnpackTime(entry.Time);
    // The hour is turned to a 12-hour clock: 0 becomes 12 with an a, 12 stays 12 with a p, and 13
    // becomes 1 with a p.
    return FormatStr(" %-12s %-9s %3s %2d, %4d  %2d:%02d%cm",
                     {entry.Name, entry.IsDirectory() ? "Directory" : std::to_string(entry.Size),
                      Copy(months, time.Month * 3, 3), time.Day, time.Year,
                      (time.Hour + 11) % 12 + 1, time.Min, time.Hour < 12 ? 'a' : 'p'});
}

} // namespace

TFileDialog::TFileDialog(std::string wildCard, std::string title, std::string inputLabel)
    : TDialog({0, 0, 49, 19}, std::move(title), hcFileDialog),
      FileName(Add<TInputLine>({3, 3, 31, 4}, LongestTypedName).WithHelp(hcFileNameInput)),
      WildCard(std::move(wildCard)),
      Directory(GetCurDir()) {
    const int labelEnd = 3 + CStrLen(inputLabel);
    Add<TLabel>({2, 2, labelEnd, 3}, std::move(inputLabel), FileName);
    Add<THistory>({31, 3, 34, 4}, FileName);
    auto& bar = Add<TScrollBar>({3, 14, 34, 15});
    FileList = &Add<TFileList>({3, 6, 34, 14}, bar).WithHelp(hcFileList);
    Add<TLabel>({2, 5, 8, 6}, "~F~iles", *FileList);
    Add<TButton>({35, 3, 46, 5}, "O~K~", cmOK, bfDefault).WithHelp(hcOkButton);
    Add<TButton>({35, 6, 46, 8}, "Cancel", cmCancel).WithHelp(hcCancelButton);

    FileName.SetData(WildCard);
    FileList->ReadDirectory(Directory, WildCard);
}

void TFileDialog::SetData(std::string_view name) {
    if (Length(name) > LongestTypedName) {
        Directory = FSplit(name).Dir;
        name.remove_prefix(Directory.size());
        FileList->ReadDirectory(Directory, WildCard);
    }
    // Comes after the listing, because reading a directory moves the list's focus, and the
    // broadcast of that can overwrite the name line.
    FileName.SetData(name);
}

void TFileDialog::Draw(TCanvas& canvas) const {
    TDialog::Draw(canvas);
    const TAttr attr = GetColor(clInfoPane);
    canvas.Fill(InfoPane, ' ', attr);
    TCanvas pane = canvas.Part(InfoPane);
    pane.WriteStr({1, 0}, Directory + UpperCase(WildCard), attr);
    if (const TDosEntry* entry = FileList->FocusedEntry()) {
        pane.WriteStr({0, 1}, EntryDetails(*entry), attr);
    }
}

void TFileDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // While the name line is selected the user may be typing there, so the list must not replace
    // the text. A directory SUB under the wildcard *.PAS is written as SUB\*.PAS, which Valid
    // takes as a request to list it.
    if (event.IsBroadcast(cmFileFocused) && !FileName.GetState(sfSelected)) {
        const TDosEntry& entry = *FileList->FocusedEntry();
        FileName.SetData(entry.IsDirectory() ? entry.Name + "\\" + WildCard : entry.Name);
    }
}

std::string TFileDialog::GetFileName() const {
    const std::string typed = Trim(FileName.GetData());
    // Text that starts with a backslash or has a colon as its second character, such as C:FOO, is
    // not put after Directory.
    const bool relative = !typed.starts_with('\\') && Copy(typed, 1, 1) != ":";
    const std::string path = FExpand(relative ? Directory + typed : typed);

    auto [directory, name, extension] = FSplit(path);
    if ((!name.empty() && !extension.empty()) || (!IsWild(path) && IsDir(path))) {
        return path;
    }
    const TSplitPath wild = FSplit(UpperCase(WildCard));
    // Missing parts come from the wildcard. Under *.PAS, FOO becomes FOO.PAS and FO* becomes
    // FO*.PAS. Under *.*, the extension for FOO shrinks to a lone dot, which is dropped, leaving
    // FOO.
    if (extension.empty()) {
        extension = wild.Ext;
        if (!name.empty() && !IsWild(name)) {
            std::erase_if(extension, [](char c) { return c == '*' || c == '?'; });
        }
    }
    return directory + (name.empty() ? wild.Name : name) + (extension == "." ? "" : extension);
}

bool TFileDialog::Valid(Word command) {
    if (!TDialog::Valid(command)) {
        return false;
    }
    if (command != cmOK) {
        return true;
    }
    // Has to precede GetFileName, which already asks the disk whether the path is a directory.
    if (!AcceptDrive(Trim(FileName.GetData()))) {
        FileName.Select();
        return false;
    }
    const std::string path = GetFileName();
    // Showing a directory falls through to the false at the end, so the dialog stays open. Typing
    // SRC\*.C lists SRC and makes *.C the new wildcard.
    if (const TSplitPath parts = FSplit(path); IsWild(path)) {
        ShowDirectory(parts.Dir, parts.Name + parts.Ext);
    } else if (IsDir(path)) {
        ShowDirectory(path.ends_with('\\') ? path : path + "\\", WildCard);
    } else if (FileNameValid(path)) {
        Chosen = path;
        return true;
    } else {
        Complain("Invalid file name.");
    }
    return false;
}

void TFileDialog::ShowDirectory(const std::string& directory, const std::string& wildCard) {
    // After a refusal the directory, the wildcard and the list are all still the old ones.
    if (!DirectoryValid(directory)) {
        Complain("Invalid drive or directory.");
        FileName.Select();
        return;
    }
    Directory = directory;
    WildCard = wildCard;
    // Selecting the list first takes the selection off the name line, so that HandleEvent lets the
    // newly focused entry be written there.
    FileList->Select();
    FileList->ReadDirectory(Directory, WildCard);
}

bool TFileDialog::DirectoryValid(std::string_view path) const {
    return IsDir(path);
}

bool TFileDialog::FileNameValid(std::string_view path) const {
    const TSplitPath parts = FSplit(path);
    return IsDosName(parts.Name + parts.Ext) && IsDir(parts.Dir);
}

void TFileDialog::Complain(const std::string& text) {
    MessageBox(text, mfError | mfOKButton);
}

} // namespace tavrolin
