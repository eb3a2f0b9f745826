#include "scanstore/catalogue.h"

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/ui/application.h"
#include "scanstore/commands.h"
#include "scanstore/file_checks.h"
#include "scanstore/file_names.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"

namespace tavrolin {
namespace {

constexpr Word ErrorBox = mfError | mfOKButton;

bool ConfirmNewCatalogue() {
    return MessageBoxSized(62, 15,
                           "Cannot find a catalogue file in:\r\r\3" +
                               ShortenPath(Settings.DataDir, 46) +
                               "\r\rOkay to create a new (empty) catalogue file ?\r\r"
                               "Existing scans in the directory can be added to"
                               " the new catalogue using the Rebuild Catalogue menu option",
                           mfConfirmation | mfYesButton | mfNoButton) == cmYes;
}

void RemoveCatalogueRecord(int index) {
    if (Catalogue->Remove(index)) {
        Message(*Application, evBroadcast, cmCatalogueChanged);
    } else {
        ShowCatalogueError();
    }
}

} // namespace

std::string CataloguePath() {
    return DataDirPath() + CatalogueFileName;
}

int LoadCatalogue(TOpenMode mode) {
    CloseCatalogue();
    auto stream = std::make_unique<TBufStream>(CataloguePath(), mode);
    if (!stream->Ok()) {
        return stream->ErrorInfo;
    }
    CatalogueStream = std::move(stream);
    Catalogue = std::make_unique<TScanCatalogue>(*CatalogueStream);
    if (Catalogue->RanOutOfMemory()) {
        MessageBoxSized(
            50, 10,
            "\3Insufficient RAM to load catalogue !\r\r\3Increase free RAM and re-run program",
            ErrorBox);
        SetCommands({cmQuit, cmOK});
    } else if (Catalogue->IsDamaged()) {
        ShowCatalogueError();
    }
    return errNone;
}

void CloseCatalogue() {
    Catalogue.reset();
    CatalogueStream.reset();
}

bool OpenCatalogue() {
    int error = LoadCatalogue();
    if (error == errAccessDenied) {
        MessageBoxSized(60, 10, "\3The catalogue file is in use by another program !", ErrorBox);
        return false;
    }
    if (IsMissingFile(error)) {
        if (!ConfirmNewCatalogue()) {
            return false;
        }
        // Another program may have made one while the question was up.
        error = LoadCatalogue(IsMissingFile(CanOpenFile(CataloguePath())) ? stCreate : stOpen);
    }
    if (error != errNone) {
        ShowErrorDialog(error, CatalogueFileName);
    }
    return error == errNone;
}

bool CatalogueChangeAllowed() {
    if (Message(*Application, evBroadcast, cmLocksCatalogue) != nullptr) {
        MessageBoxSized(50, 10,
                        "Another window is preventing any changes to\rthe catalogue of scans !",
                        ErrorBox);
        return false;
    }
    return Message(*Application, evBroadcast, cmHasSelectedScans) == nullptr ||
           MessageBoxSized(
               60, 14,
               "Another window has scans selected !\r\r"
               "If you preceed all selected scans in other windows will be unselected due"
               " to the change in the master catalogue file.\r\r\3Okay to proceed ?",
               mfWarning | mfOKButton | mfCancelButton) == cmOK;
}

void EraseScan(int index) {
    if (!CatalogueChangeAllowed()) {
        return;
    }
    const auto record = Catalogue->LoadRecord(index);
    if (!record || Catalogue->IsDamaged()) {
        ShowCatalogueError();
        return;
    }
    const std::string path = DataDirPath() + record->FileName;
    const int error = CanOpenFile(path);
    if (IsMissingFile(error)) {
        MessageBoxSized(40, 10, "File not found on disk !\r\rNow removed from catalogue", ErrorBox);
        RemoveCatalogueRecord(index);
    } else if (error == errAccessDenied) {
        MessageBoxSized(40, 8, "File in use - cannot erase !", ErrorBox);
    } else if (error != errNone) {
        ShowErrorDialog(error, record->FileName);
    } else if (Erase(path) != errNone) {
        MessageBoxSized(40, 8, "Error erasing scan from disk !", ErrorBox);
    } else {
        RemoveCatalogueRecord(index);
    }
}

bool CatalogueIsEmpty() {
    if (Catalogue->Count() > 0) {
        return false;
    }
    MessageBoxSized(40, 9, "\3There are no scans stored yet !", mfWarning | mfOKButton);
    return true;
}

void ShowCatalogueError() {
    MessageBoxSized(40, 10, "Error accessing catalogue file !", ErrorBox);
}

void ShowScanAccessError() {
    MessageBoxSized(40, 10, "Error accessing scan !", ErrorBox);
}

void ShowScanOpenError(const TStream& stream, std::string_view fileName) {
    if (stream.Status == stInitError &&
        (stream.ErrorInfo == errFileNotFound || stream.ErrorInfo == errAccessDenied)) {
        MessageBoxSized(40, 10, "Cannot find scan : " + Trim(fileName), ErrorBox);
    } else if (stream.Status == stCorrupt) {
        MessageBoxSized(40, 10, "Corrupt scan record in catalogue !", ErrorBox);
    } else {
        // A file that merely ends too soon has no DOS error to name.
        ShowErrorDialog(stream.ErrorInfo != errNone ? stream.ErrorInfo : errCorruptFile, fileName);
    }
}

} // namespace tavrolin
