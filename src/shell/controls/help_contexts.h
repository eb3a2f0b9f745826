/*
 * Divides the help contexts into ranges, so that the kind of a context can be told from its value
 * alone. Controls run up to 0x6FFF, a block from 0x7000 is set apart for local menus, and menus,
 * windows and dialogs start at 0x8000. Apart from the range bounds, no two constants here have the
 * same value. A new context has to go into the range for its kind, clear of the numbers that the
 * items of a cluster take up.
 */
#pragma once

#include "platform/ui/commands.h"

namespace tavrolin {

// The program's help contexts. Each chooses the status line's keys and hint; from hcWindowFirst on
// they are help topics as well. The items of a cluster count up from the cluster's context.

// Ranges
inline constexpr Word hcControlFirst = 2;
// Ends just below hcLocalMenuFirst, as that range ends just below hcWindowFirst. With both bounds
// counted in, a number from 2 up therefore belongs to exactly one of these three ranges.
inline constexpr Word hcControlLast = 0x6FFF;
inline constexpr Word hcLocalMenuFirst = 0x7000;
inline constexpr Word hcLocalMenuLast = 0x7FFF;
inline constexpr Word hcWindowFirst = 0x8000;
inline constexpr Word hcWindowLast = 0xFFFF;
// This range lies inside the window range: 0x9000 passes a test for either, so code that treats
// the two differently has to test for this one first.
inline constexpr Word hcHelpFirst = 0x9000;
inline constexpr Word hcHelpLast = 0x9FFF;

// Buttons that many dialogs have
inline constexpr Word hcHelpButton = 104;
inline constexpr Word hcStopButton = 1400;
// Pick gives this to the OK button of both the drive list and the disk type list, so its hint has
// to suit either.
inline constexpr Word hcAcceptButton = 1401;
inline constexpr Word hcBackButton = 1402;
inline constexpr Word hcCloseButton = 1410;
inline constexpr Word hcSaveButton = 1411;
inline constexpr Word hcPrintButton = 1412;
inline constexpr Word hcYesAllButton = 1430;
inline constexpr Word hcNoAllButton = 1431;
inline constexpr Word hcSkipButton = 1432;
inline constexpr Word hcSkipAllButton = 1433;

// Controls for choosing a drive, a directory or a scan
inline constexpr Word hcDirNameInput = 120;
inline constexpr Word hcDirTree = 121;
inline constexpr Word hcSetDirButton = 125;
// The pickers give this to the list and hcSelectDriveDialog to the dialog around it. Being below
// 0x8000, this one only chooses keys and a hint, while the dialog's is a help topic too.
inline constexpr Word hcDriveList = 2000;
inline constexpr Word hcDiskTypeList = 2010;
inline constexpr Word hcEraseScanButton = 2081;
inline constexpr Word hcScanSortCluster = 2082;
inline constexpr Word hcDeleteScanList = 2083;
inline constexpr Word hcSelectScanList = 2084;

// Controls of Scan Disk
inline constexpr Word hcChangeDriveButton = 2050;
inline constexpr Word hcScanDiskButton = 2051;
inline constexpr Word hcStoreScanButton = 2053;
inline constexpr Word hcNewMediaButton = 2055;
inline constexpr Word hcScanDescription = 2056;

// Controls for comparing and undoing
inline constexpr Word hcCompareMode = 2140;
inline constexpr Word hcSelectScanButton = 2150;
// The next context is 2160, so a cluster that starts here has room for nine items, 2151 to 2159.
inline constexpr Word hcShowMask = 2151;
inline constexpr Word hcStartCompareButton = 2160;
inline constexpr Word hcDifferenceList = 2165;
inline constexpr Word hcInfoButton = 2166;
inline constexpr Word hcDeleteButton = 2167;
inline constexpr Word hcUndoSelectButton = 2260;
inline constexpr Word hcModifyButton = 2261;
inline constexpr Word hcUndoButton = 2262;
inline constexpr Word hcUndoReport = 2270;
inline constexpr Word hcUndoOptions = 2275;

// Controls for searching
inline constexpr Word hcSearchScope = 2170;
inline constexpr Word hcSearchSelectScan = 2180;
inline constexpr Word hcSearchDriveLetter = 2181;
inline constexpr Word hcSearchSelectType = 2182;
inline constexpr Word hcSearchMask = 2183;
inline constexpr Word hcFindFirst = 2184;
inline constexpr Word hcFindAll = 2185;
inline constexpr Word hcSearchDate = 2186;
inline constexpr Word hcSearchTime = 2187;
// This context, hcSearchTimeCond, hcSearchAttributes and hcFoundList stand ten apart. Items that
// count up from here can use 2190 to 2199; an eleventh would show the hint of hcSearchTimeCond.
inline constexpr Word hcSearchDateCond = 2190;
inline constexpr Word hcSearchTimeCond = 2200;
inline constexpr Word hcSearchAttributes = 2210;
inline constexpr Word hcFoundList = 2220;
inline constexpr Word hcViewFoundScan = 2221;
inline constexpr Word hcContinueSearch = 2222;
inline constexpr Word hcStopSearch = 2223;

// Controls for rebuilding the catalogue
inline constexpr Word hcContinueButton = 2230;
inline constexpr Word hcRebuildAction = 2240;
// Four numbers, 2245 to 2248, are free for items before hcStartRebuildButton. Items that count up
// from hcRebuildAction have five, 2240 to 2244.
inline constexpr Word hcRebuildConfirm = 2245;
inline constexpr Word hcStartRebuildButton = 2249;
inline constexpr Word hcSaveRebuildButton = 2255;
inline constexpr Word hcStopRebuildButton = 2256;

// Controls of the scan viewer and its dialogs
inline constexpr Word hcSortKeyCluster = 2300;
// The cluster contexts from 2300 to 2340 stand ten apart. The first item of this one has 2310
// itself, the third has 2312, and a tenth would have 2319, the last number before
// hcSortOrderCluster.
inline constexpr Word hcShownFieldsCluster = 2310;
inline constexpr Word hcSortOrderCluster = 2320;
inline constexpr Word hcDirCaseCluster = 2330;
inline constexpr Word hcFileCaseCluster = 2340;
inline constexpr Word hcPrintScopeCluster = 2360;
// Items that count up from hcPrintScopeCluster must end at 2364, which makes five at most. From
// here there are three numbers, 2365 to 2367, before hcClipDirsBox.
inline constexpr Word hcClipFilesBox = 2365;
inline constexpr Word hcClipDirsBox = 2368;
// Equal to hcLocalMenuFirst. This and hcScanFileList are the only contexts here in the local menu
// range; moving them next to their decimal neighbours would turn them into ordinary controls for a
// test of the ranges.
inline constexpr Word hcScanTree = 0x7000;
inline constexpr Word hcScanFileList = 0x7001;

// Controls of the shell's dialogs
inline constexpr Word hcTestModeButton = 2120;
inline constexpr Word hcModeNumber = 2121;
inline constexpr Word hcDataDirInput = 2280;
inline constexpr Word hcBrowseButton = 2281;
inline constexpr Word hcDoubleClickSpeed = 2290;
inline constexpr Word hcReverseButtons = 2291;
inline constexpr Word hcSetDataPathButton = 2350;
inline constexpr Word hcExitProgramButton = 2351;
inline constexpr Word hcSetupDefaultButton = 2352;
inline constexpr Word hcWindowListBox = 0x5200;
inline constexpr Word hcSaverActive = 0x5300;
inline constexpr Word hcSaverDelay = 0x5301;
inline constexpr Word hcSaverRedraw = 0x5302;

// Controls for printing
inline constexpr Word hcAddPrinterButton = 0x5000;
inline constexpr Word hcRemovePrinterButton = 0x5001;
inline constexpr Word hcModifyPrinterButton = 0x5002;
inline constexpr Word hcTestPrinterButton = 0x5003;
inline constexpr Word hcPrinterList = 0x5004;
inline constexpr Word hcRetryButton = 0x5010;
inline constexpr Word hcAbortPrintButton = 0x5011;
// Sixteen numbers, 0x5020 to 0x502F, are free for items before hcPrinterName.
inline constexpr Word hcPrinterType = 0x5020;
inline constexpr Word hcPrinterName = 0x5030;
inline constexpr Word hcPrinterPort = 0x5031;
inline constexpr Word hcPrinterTimeOut = 0x5032;
inline constexpr Word hcBoxCharsBox = 0x5033;
inline constexpr Word hcSetCodesButton = 0x5034;
// Five numbers, 0x5040 to 0x5044, are free for items before hcAvailablePrinters.
inline constexpr Word hcPrintTo = 0x5040;
inline constexpr Word hcAvailablePrinters = 0x5045;

// Menus
inline constexpr Word hcFileMenu = 0x8000;
// hcFileMenu, just before this, equals hcWindowFirst, so the menus have the lowest numbers that
// are help topics as well.
inline constexpr Word hcScansMenu = 0x8001;
inline constexpr Word hcComparisonsMenu = 0x8002;
inline constexpr Word hcOptionsMenu = 0x8003;
inline constexpr Word hcWindowMenu = 0x8004;
inline constexpr Word hcHelpMenu = 0x8005;

// Menu items
inline constexpr Word hcExecuteDosItem = 0x8110;
inline constexpr Word hcWindowListItem = 0x8111;
inline constexpr Word hcPrintMenuItem = 0x8120;
inline constexpr Word hcPrinterSetupItem = 0x8121;
inline constexpr Word hcNewScanItem = 0x8130;
inline constexpr Word hcViewScanItem = 0x8131;
inline constexpr Word hcCompareScansItem = 0x8132;
inline constexpr Word hcSearchScansItem = 0x8133;
inline constexpr Word hcRebuildItem = 0x8134;
inline constexpr Word hcDeleteScanItem = 0x8135;
inline constexpr Word hcViewComparisonItem = 0x8140;
inline constexpr Word hcUndoAdditionsItem = 0x8141;
inline constexpr Word hcToggleWideModeItem = 0x8190;
inline constexpr Word hcFont8x16Item = 0x8191;
inline constexpr Word hcFont8x14Item = 0x8192;
inline constexpr Word hcFont8x8Item = 0x8193;
inline constexpr Word hcSetupWideModeItem = 0x8194;
inline constexpr Word hcScreenSaverItem = 0x8195;
inline constexpr Word hcDirectoriesItem = 0x8196;
inline constexpr Word hcMouseItem = 0x8197;
inline constexpr Word hcColorsItem = 0x8198;
inline constexpr Word hcScanViewsItem = 0x8199;
inline constexpr Word hcSaveOptionsItem = 0x819A;
inline constexpr Word hcReloadOptionsItem = 0x819B;
inline constexpr Word hcContentsItem = 0x81A0;
inline constexpr Word hcAboutItem = 0x81A1;
inline constexpr Word hcContextHelpItem = 0x81A2;
// The next context above this is hcDosShell, so the 263 numbers from 0xFE00 to 0xFF06 hold no
// other constant of this list.
inline constexpr Word hcRecentEntry = 0xFE00;
// From here to hcClose the values are those of Turbo Vision's standard menu contexts, which is why
// they lie far from the program's own items at 0x8110 to 0x81A2.
inline constexpr Word hcDosShell = 0xFF07;
inline constexpr Word hcExit = 0xFF08;
inline constexpr Word hcTile = 0xFF20;
inline constexpr Word hcCascade = 0xFF21;
inline constexpr Word hcCloseAll = 0xFF22;
inline constexpr Word hcResize = 0xFF23;
inline constexpr Word hcZoom = 0xFF24;
inline constexpr Word hcNext = 0xFF25;
inline constexpr Word hcPrev = 0xFF26;
inline constexpr Word hcClose = 0xFF27;

// Items of the scan viewer's local menu
inline constexpr Word hcSortFilesMenu = 0x8050;
// The items of the local menu are in the window range, not in the one from hcLocalMenuFirst, so
// each of them is a help topic.
inline constexpr Word hcSortAscendingItem = 0x8051;
inline constexpr Word hcSortDescendingItem = 0x8052;
inline constexpr Word hcFilesUpperItem = 0x8053;
inline constexpr Word hcFilesLowerItem = 0x8054;
inline constexpr Word hcFileDetailsItem = 0x8055;
inline constexpr Word hcDirsLowerItem = 0x8056;
inline constexpr Word hcDirsUpperItem = 0x8057;
inline constexpr Word hcSortByNameItem = 0x8058;
inline constexpr Word hcSortByExtensionItem = 0x8059;
inline constexpr Word hcSortBySizeItem = 0x805A;
inline constexpr Word hcSortByDateItem = 0x805B;
inline constexpr Word hcSortByAttrItem = 0x805C;

// Windows and dialogs
inline constexpr Word hcScanViewWindow = 0x8100;
inline constexpr Word hcColumnModeDialog = 0x81C0;
inline constexpr Word hcCompareDialog = 0x81D0;
inline constexpr Word hcComparisonWindow = 0x81E0;
inline constexpr Word hcSelectDriveDialog = 0x81F0;
inline constexpr Word hcSelectDiskTypeDialog = 0x8200;
inline constexpr Word hcSearchCriteriaDialog = 0x8201;
inline constexpr Word hcSearchResults = 0x8202;
inline constexpr Word hcRebuildOptions = 0x8203;
inline constexpr Word hcComparedScansInfo = 0x8204;
inline constexpr Word hcUndoWindow = 0x8205;
inline constexpr Word hcUndoProgress = 0x8206;
inline constexpr Word hcDataDirDialog = 0x8207;
inline constexpr Word hcMouseDialog = 0x8208;
inline constexpr Word hcScanDefaultsDialog = 0x8209;
inline constexpr Word hcFileDisplayOptions = 0x8211;
inline constexpr Word hcPrintScanOptions = 0x8212;
inline constexpr Word hcAboutDialog = 0x8213;
inline constexpr Word hcScanDiskDialog = 0x8214;
inline constexpr Word hcSelectScanDialog = 0x8215;
inline constexpr Word hcDeleteScansDialog = 0x8216;
inline constexpr Word hcSelectComparisonFile = 0x8217;
inline constexpr Word hcSaveComparisonDialog = 0x8218;
inline constexpr Word hcRebuildInfo = 0x8219;
inline constexpr Word hcRebuildProgress = 0x821A;
inline constexpr Word hcMissingCatalogueDialog = 0x821B;
// Equal to hcHelpFirst, and the only window context here that falls in the help range.
inline constexpr Word hcHelpWindow = 0x9000;
// The contexts from 0xD000 on are beyond hcHelpLast, so they count as windows but not as help.
inline constexpr Word hcPrinterCodes = 0xD000;
inline constexpr Word hcPrinterError = 0xD001;
inline constexpr Word hcConfigurePrinters = 0xD002;
inline constexpr Word hcPrinterDefinition = 0xD003;
inline constexpr Word hcOutputDestination = 0xD004;
inline constexpr Word hcSetDirectoryDialog = 0xD100;
inline constexpr Word hcWindowListDialog = 0xD200;
inline constexpr Word hcScreenSaverDialog = 0xD300;

} // namespace tavrolin
