/*
 * Numbers the commands and broadcasts in blocks, one for each part of the program. A number below
 * 256 has a place in the command set, so two commands that share such a number are also enabled
 * and disabled together. Only 200, 201, 5000 and 5001 occur twice here. The compiler accepts
 * constants with equal values, so a new one has to be compared by hand with this list and with the
 * two included headers.
 */
#pragma once

#include "platform/ui/commands.h"
#include "scanstore/commands.h"

namespace tavrolin {

// The program's commands and broadcasts, in one numbering with the platform's and the scan store's.
// Those below 256 follow the command set; a button for a higher one is a TCommandButton.

// The menus
inline constexpr Word cmCloseAll = 37;
inline constexpr Word cmNewScan = 100;
// The menu commands up to cmWindowList are below 256 and can be disabled in the command set;
// cmAbout and cmReopenRecent, at 4200 and 4230, cannot.
inline constexpr Word cmViewScan = 101;
inline constexpr Word cmCompareScans = 103;
inline constexpr Word cmSearchScans = 104;
inline constexpr Word cmDeleteScan = 105;
inline constexpr Word cmFont8x16 = 120;
inline constexpr Word cmFont8x14 = 121;
inline constexpr Word cmFont8x8 = 122;
inline constexpr Word cmToggleWideMode = 124;
inline constexpr Word cmSetupWideMode = 125;
inline constexpr Word cmPrint = 130;
inline constexpr Word cmPrinterSetup = 131;
inline constexpr Word cmExecuteDos = 133;
inline constexpr Word cmLocalMenu = 140;
inline constexpr Word cmViewComparison = 200;
inline constexpr Word cmUndoAdditions = 201;
inline constexpr Word cmHelpContents = 220;
inline constexpr Word cmContextHelp = 223;
inline constexpr Word cmRebuildCatalogue = 225;
inline constexpr Word cmShellToDos = 226;
inline constexpr Word cmDirectories = 227;
inline constexpr Word cmColors = 228;
inline constexpr Word cmMouseOptions = 229;
inline constexpr Word cmScreenSaver = 230;
inline constexpr Word cmSaveOptions = 231;
inline constexpr Word cmReloadOptions = 232;
inline constexpr Word cmScanViewDefaults = 233;
inline constexpr Word cmWindowList = 234;
inline constexpr Word cmAbout = 4200;
inline constexpr Word cmReopenRecent = 4230;

// The shell and its dialogs
inline constexpr Word cmChangeDir = 35;
inline constexpr Word cmTestMode = 221;
inline constexpr Word cmAcceptMode = 222;
inline constexpr Word cmStatusLineClicked = 4300;
inline constexpr Word cmSetupDefaultData = 4340;
inline constexpr Word cmSetDataPath = 4341;
inline constexpr Word cmBrowseDirectory = 4350;
inline constexpr Word cmQueryLocalMenu = 4352;
inline constexpr Word cmHelpPrevTopic = 5100;
inline constexpr Word cmHelpContentsTopic = 5101;

// Shared controls
inline constexpr Word cmCloseDialog = 181;
// A TNotifying cluster broadcasts whichever command its constructor was given. It names itself as
// the sender, so one number can serve several clusters and the receiver can still tell them apart.
inline constexpr Word cmClusterChanged = 4010;
inline constexpr Word cmListFocusChanged = 4011;
// Travels with a TButtonState, which holds the button's command and the wanted state.
inline constexpr Word cmSetButtonState = 5000;
// Travels with the command as a plain number. A disabled button answers as well, so an answer
// alone shows only that the button exists.
inline constexpr Word cmQueryButtonState = 5001;
inline constexpr Word cmProgressSet = 12000;
inline constexpr Word cmProgressStart = 12001;
inline constexpr Word cmProgressStep = 12002;

// Printing. Its dialogs are modal, and so can use some numbers a second time.
inline constexpr Word cmAddPrinter = 200;
// 201 is also cmUndoAdditions, and 200 before it is also cmViewComparison. Both are in the command
// set, so disabling one meaning disables the other.
inline constexpr Word cmRemovePrinter = 201;
inline constexpr Word cmModifyPrinter = 202;
inline constexpr Word cmTestPrinter = 203;
// 5000 and 5001 are also the button state broadcasts. TCommandButton tests for those with
// IsBroadcast, so a command event with the same number is not mistaken for one.
inline constexpr Word cmRetryPrinting = 5000;
inline constexpr Word cmCancelPrinting = 5001;
inline constexpr Word cmSetCodes = 5002;
inline constexpr Word cmDestinationChanged = 5003;

// Broadcasts that an open window of the kind answers
inline constexpr Word cmFindScanView = 4030;
inline constexpr Word cmFindCompareDialog = 4100;
inline constexpr Word cmFindScanDisk = 4101;
inline constexpr Word cmFindSearchDialog = 4102;
inline constexpr Word cmFindUndoWindow = 4103;
inline constexpr Word cmFindComparisonWindow = 4104;

// Scan Disk and the scans dialog
inline constexpr Word cmChangeDrive = 150;
inline constexpr Word cmScanDisk = 151;
inline constexpr Word cmStoreScan = 153;
inline constexpr Word cmCloseScanDisk = 154;
inline constexpr Word cmNewMedia = 155;
inline constexpr Word cmEraseScan = 180;

// The scan viewer
inline constexpr Word cmSortByName = 190;
inline constexpr Word cmSortByExtension = 191;
inline constexpr Word cmSortBySize = 192;
inline constexpr Word cmSortByDate = 193;
inline constexpr Word cmSortByAttr = 194;
inline constexpr Word cmFileTotalsChanged = 4001;
inline constexpr Word cmDirFocused = 4020;
inline constexpr Word cmLoadDirNow = 4021;
inline constexpr Word cmSelectFileRec = 4022;
inline constexpr Word cmShowFoundItem = 4150;
inline constexpr Word cmViewOptionsChanged = 4301;
// Unlike the sort keys at 190 to 194, this number and the three after it are outside the command
// set.
inline constexpr Word cmToggleSortOrder = 4320;
inline constexpr Word cmToggleFileCase = 4321;
inline constexpr Word cmToggleDirCase = 4322;
inline constexpr Word cmFileDisplayOptions = 4323;
inline constexpr Word cmPrintScopeChanged = 4330;

// Comparing
inline constexpr Word cmSelectFirst = 170;
inline constexpr Word cmSelectSecond = 171;
inline constexpr Word cmStartCompare = 172;
inline constexpr Word cmShowMaskChanged = 4031;
inline constexpr Word cmSaveComparison = 4040;
inline constexpr Word cmPrintComparison = 4041;
inline constexpr Word cmComparisonInfo = 4042;
inline constexpr Word cmDeleteDifferences = 4043;
inline constexpr Word cmCloseComparison = 4044;

// Undoing additions
inline constexpr Word cmStopUndo = 210;
inline constexpr Word cmCloseUndoProgress = 211;
inline constexpr Word cmBeginUndo = 212;
inline constexpr Word cmYesAll = 4060;
inline constexpr Word cmNoAll = 4061;
inline constexpr Word cmSkip = 4062;
inline constexpr Word cmSkipAll = 4063;
inline constexpr Word cmSelectUndoFile = 4070;
inline constexpr Word cmUndoInfo = 4071;
inline constexpr Word cmModifyUndo = 4072;
inline constexpr Word cmPerformUndo = 4073;
inline constexpr Word cmCloseUndo = 4074;

// Searching
inline constexpr Word cmViewFoundScan = 3190;
// A button for a number from 3190 to 3194 is switched with EnableCommandButton, as the command set
// has no place for it.
inline constexpr Word cmContinueSearch = 3191;
inline constexpr Word cmStopSearch = 3192;
inline constexpr Word cmPrintResults = 3193;
inline constexpr Word cmCloseResults = 3194;
inline constexpr Word cmSearchScopeChanged = 4120;
inline constexpr Word cmSelectSearchScan = 4121;
inline constexpr Word cmSelectSearchType = 4122;
inline constexpr Word cmFindFirst = 4123;
inline constexpr Word cmFindAll = 4124;

// Rebuilding the catalogue
inline constexpr Word cmSaveRebuild = 160;
// This block is below 256, so its buttons follow the command set and need no broadcast.
inline constexpr Word cmStopRebuild = 161;
inline constexpr Word cmCancelRebuild = 162;

} // namespace tavrolin
