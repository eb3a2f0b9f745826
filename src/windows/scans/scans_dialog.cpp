/*
 * Lists the catalogue's scans in a modal dialog, either to choose one or to erase some. SelectScan
 * and DeleteScans both go through RunScansDialog and differ in title and mode. The list asks the
 * shared Catalogue for each line's record when the text is needed, so sorting and erasing act on
 * the catalogue itself. An accepted choice is stored in Catalogue->Selected, and the next dialog
 * opens with that line focused.
 */
#include "windows/scans/scans_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/catalogue.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/notify_cluster.h"
#include "shell/controls/scrolling_list.h"

namespace tavrolin {
namespace {

constexpr TPoint SmallestDialog = {72, 14};
constexpr int FurthestSideways = 41;

enum class TMode { Select, Delete };

class TScansListBox : public TScrollingList {
public:
    using TScrollingList::TScrollingList;

    // A record that cannot be loaded gives a blank line, so the other scans can still be listed.
    std::string GetText(int item) const override {
        const auto record = Catalogue->LoadRecord(item);
        return record ? CatalogueEntryText(*record) : "";
    }

    // Puts the focused line near the middle without leaving blank rows at the end of a long list.
    // With 11 rows, 24 scans and item 20 focused, 20 - 5 gives 15, which is cut to 24 - 11 = 13.
    // Range must be set beforehand, because it supplies that limit.
    void FocusItemCentred(int item) {
        FocusItemNum(item);
        TopItem = std::max(Focused - Size.Y / 2, 0);
        if (Range >= Size.Y) {
            TopItem = std::min(TopItem, Range - Size.Y);
        }
    }
};

class TScansDialog : public TDialog {
public:
    TScansDialog(std::string title, TMode mode);

    int FocusedIndex() const { return ListBox->Focused; }

    TSizeLimits SizeLimits() const override { return {SmallestDialog, TDialog::SizeLimits().Max}; }
    void HandleEvent(TEvent& event) override;

private:
    void AddList();
    void AddSortButtons();
    void AddButton(int left, std::string title, Word command, TButtonKind kind, Word help);
    void DeleteSelected();

    TMode Mode;
    TScansListBox* ListBox = nullptr;
    TRadioButtons* SortBy = nullptr;
};

TScansDialog::TScansDialog(std::string title, TMode mode)
    : TDialog({0, 0, 72, 21}, std::move(title)), Mode(mode) {
    Flags |= wfGrow | wfZoom;
    AddList();
    AddSortButtons();
    if (Mode == TMode::Delete) {
        HelpCtx = hcDeleteScansDialog;
        ListBox->HelpCtx = hcDeleteScanList;
        // "Done" sends cmCancel, so RunScansDialog returns nothing and leaves Catalogue->Selected
        // alone.
        AddButton(41, "~D~elete", cmEraseScan, bfNormal, hcEraseScanButton);
        AddButton(55, "Done", cmCancel, bfDefault, hcCloseButton);
    } else {
        HelpCtx = hcSelectScanDialog;
        ListBox->HelpCtx = hcSelectScanList;
        AddButton(41, "O~k~", cmOK, bfDefault, hcAcceptButton);
        AddButton(55, "Cancel", cmCancel, bfNormal, hcCloseButton);
    }
}

void TScansDialog::AddList() {
    auto& vertical = Add<TScrollBar>({69, 3, 70, 14}).WithOptions(ofPostProcess);
    auto& horizontal = Add<TScrollBar>({2, 14, 69, 15}).WithOptions(ofPreProcess);
    horizontal.SetRange(0, FurthestSideways);
    ListBox = &Add<TScansListBox>({2, 3, 69, 14}, horizontal, vertical)
                   .WithGrowMode(gfGrowHiX | gfGrowHiY);
    ListBox->SetRange(Catalogue->Count());
    ListBox->FocusItemCentred(Catalogue->Selected);
    Add<THeaderLine>({2, 2, 69, 3},
                     "Drive / Type    Label:      Date / Time:   Description:", horizontal)
        .WithGrowMode(gfGrowHiX);
}

void TScansDialog::AddSortButtons() {
    SortBy = &Add<TNotifyRadioButtons>({11, 16, 70, 17},
                                       {"Drive", "Type", "Label", "Date/Time", "Desc."},
                                       cmClusterChanged)
                  .WithHelp(hcScanSortCluster)
                  .WithGrowMode(gfGrowLoY | gfGrowHiX | gfGrowHiY);
    // The position of a button is the catalogue's sort key, both here and in HandleEvent. The
    // captions must therefore stay in the order of the key values, from 0 for "Drive" to 4 for
    // "Desc."
    SortBy->SetData(Catalogue->SortKey());
    Add<TLabel>({1, 16, 11, 17}, "Sort by", *SortBy).WithGrowMode(gfGrowLoY | gfGrowHiY);
}

void TScansDialog::AddButton(int left, std::string title, Word command, TButtonKind kind,
                             Word help) {
    Add<TButton>({left, 18, left + 12, 20}, std::move(title), command, kind)
        .WithHelp(help)
        .WithGrowMode(gfGrowAll);
}

// The base class goes first, and an event that it has cleared matches none of the tests here.
// Choosing a line accepts it in Select mode but erases it in Delete mode, while Del and
// cmEraseScan erase in both.
void TScansDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    const bool lineChosen = event.IsBroadcast(cmListItemSelected);
    if (lineChosen && Mode == TMode::Select) {
        EndModal(cmOK);
    } else if (lineChosen || event.IsKey(kbDel) || event.IsCommand(cmEraseScan)) {
        DeleteSelected();
    } else if (event.IsBroadcast(cmClusterChanged, SortBy)) {
        Catalogue->SetSort(static_cast<Byte>(SortBy->GetData()));
    } else {
        return;
    }
    ClearEvent(event);
}

// Does nothing on an empty catalogue, since no line is there to erase. After an erasure the list's
// range must follow the new count, and the erase command is switched off once the count reaches
// zero.
void TScansDialog::DeleteSelected() {
    if (Catalogue->Count() == 0 ||
        MessageBoxSized(30, 8, "\3Erase scan ?", mfConfirmation | mfYesButton | mfNoButton) !=
            cmYes) {
        return;
    }
    EraseScan(ListBox->Focused);
    ListBox->SetRange(Catalogue->Count());
    EnableCommands({cmEraseScan}, Catalogue->Count() > 0);
}

std::optional<TScanId> RunScansDialog(std::string title, TMode mode) {
    if (CatalogueIsEmpty()) {
        return std::nullopt;
    }
    TScansDialog dialog(std::move(title), mode);
    if (ExecuteDialog(dialog) != cmOK) {
        return std::nullopt;
    }
    // The position is turned into an id before returning, because a later sort or erasure can put
    // another scan at the same position.
    Catalogue->Selected = dialog.FocusedIndex();
    return Catalogue->IdAt(Catalogue->Selected);
}

} // namespace

std::optional<TScanId> SelectScan(std::string title) {
    return RunScansDialog(std::move(title), TMode::Select);
}

void DeleteScans() {
    RunScansDialog("Delete scans", TMode::Delete);
}

} // namespace tavrolin
