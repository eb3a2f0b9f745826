#include "shell/configuration.h"

#include "platform/dos/processor_mode.h"
#include "platform/streams/buf_stream.h"
#include "platform/streams/memory_stream.h"
#include "platform/streams/objects.h"
#include "platform/streams/replace_file.h"
#include "platform/terminal/mouse.h"
#include "scanstore/file_header.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "shell/options/colors.h"
#include "shell/options/column_mode_dialog.h"
#include "shell/options/data_dir_dialog.h"
#include "shell/options/mouse_dialog.h"
#include "shell/options/screen_saver.h"
#include "shell/printing/printer_set.h"
#include "windows/compare/recent_comparison.h"
#include "windows/viewer/recent_scan.h"
#include "windows/viewer/view_options.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr Word Version = 100;
constexpr std::string_view Signature = "Tavrolin configuration file";
constexpr Word ErrorBox = mfError | mfOKButton;

std::string ConfigurationPath() {
    return ProgramDir + "Tavrolin.cfg";
}

/// The record holds copies of what the platform keeps for itself.
void UpdateSettings() {
    const TAppPalette& palette = Application->AppPalette();
    Settings.Palette = {palette.begin(), palette.end()};
    Settings.MouseReverse = MouseReverse;
    Settings.DoubleDelay = DoubleDelay;
}

void ApplySettings(const TSettingsRec& settings) {
    Settings = settings;
    TAppPalette& palette = Application->AppPalette();
    std::ranges::copy(settings.Palette, palette.begin());
    // Colours that the user never touched may have been saved on another kind of display.
    if (std::ranges::count(DefaultPalettes(), palette) > 0) {
        palette = Application->DefaultPalette();
    }
    MouseReverse = settings.MouseReverse;
    DoubleDelay = settings.DoubleDelay;
    TView::DrawView();
}

std::unique_ptr<TRecentItem> ReadRecentItem(TStream& stream) {
    switch (const Word type = stream.ReadWord()) {
    case NoObjectType:
        return nullptr;
    case TRecentScan::StreamType:
        return std::make_unique<TRecentScan>(stream);
    case TRecentComparison::StreamType:
        return std::make_unique<TRecentComparison>(stream);
    default:
        stream.Error(stGetError, type);
        return nullptr;
    }
}

void WriteParts(TStream& stream) {
    WriteFileHeader(stream, Version, Signature);
    StorePrinterSet(stream);
    RecentList.Store(stream);
    StoreScanViewDefaults(stream);
    ScreenSaver->StoreConfig(stream);
    UpdateSettings();
    WriteSettings(stream, Settings);
}

/// What the program would go wrong by falls back to what a new installation has.
void MendSettings(TSettingsRec& settings) {
    // Every file of the program is found through the data directory: it must be a whole path.
    if (!IsDataDirName(settings.DataDir)) {
        settings.DataDir = ProgramDir;
    }
    // The mode is set by its low byte, and the dialog could neither show nor test a larger number.
    if (settings.WideMode > HighestWideMode) {
        settings.WideMode = 0;
    }
    // Below the dialog's scale a double click is beyond a hand, and 0 makes it impossible; above
    // it, clicks that are seconds or hours apart make one. The scale could not show either.
    if (settings.DoubleDelay < ShortestDoubleDelay || settings.DoubleDelay > LongestDoubleDelay) {
        settings.DoubleDelay = StandardDoubleDelay;
    }
}

/// Each part but the last is in force as soon as it is read.
TSettingsRec ReadParts(TStream& stream) {
    ReadFileHeader(stream, Version, Signature);
    LoadPrinterSet(stream);
    RecentList.Load(stream, ReadRecentItem);
    LoadScanViewDefaults(stream);
    ScreenSaver->LoadConfig(stream);
    TSettingsRec settings = ReadSettings(stream);
    MendSettings(settings);
    if (stream.GetPos() != stream.GetSize()) {
        stream.MarkCorrupt();
    }
    return settings;
}

void ShowSaveError() {
    MessageBox("Error saving configuration file !", ErrorBox);
}

} // namespace

void ResetConfiguration() {
    PrinterSet = {};
    ScanViewDefaults = {};
    ColorIndexes = {};
    Settings = {.DataDir = ProgramDir};
    UpdateSettings();
}

void SaveConfiguration() {
    if (!ReplaceFile(ConfigurationPath(), WriteParts).Ok()) {
        ShowSaveError();
    }
}

void LoadConfiguration() {
    TBufStream stream(ConfigurationPath(), stOpenRead);
    if (!stream.Ok()) {
        return;
    }
    const TSettingsRec settings = ReadParts(stream);
    stream.Close();
    if (!stream.Ok()) {
        MessageBoxSized(50, 9, "\3Error loading configuration file !", ErrorBox);
    } else if (settings.Palette.size() != Application->AppPalette().size()) {
        MessageBoxSized(50, 11,
                        "\3Configuration file TAVROLIN.CFG is corrupt !\r\r"
                        "Please delete and re-run program to reset to return to default program "
                        "setup",
                        ErrorBox);
    } else {
        ApplySettings(settings);
    }
}

void RefreshConfiguration() {
    if (!SharesMemoryWithDos()) {
        return;
    }
    TMemoryStream stream;
    WriteParts(stream);
    if (!stream.Ok()) {
        ShowSaveError();
    } else if (const TSettingsRec settings = ReadParts(stream); stream.Ok()) {
        ApplySettings(settings);
    }
}

} // namespace tavrolin
