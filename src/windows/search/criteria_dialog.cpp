/*
 * Runs the modeless dialog in which a search is described, and opens a results window for each
 * search started. The scope buttons decide which of several overlapping rows is shown, and
 * changing them discards what was chosen for the earlier scope. A chosen scan or drive type is
 * held in an optional beside the field that displays it, so the two must be set and cleared
 * together. StartSearch checks the fields and the scope, then GetData gathers everything into one
 * criteria record for the results window.
 */
#include "windows/search/criteria_dialog.h"

#include "platform/base/code_page.h"
#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/static_text.h"
#include "scanstore/catalogue.h"
#include "scanstore/drives.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/common_dialogs.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/notify_cluster.h"
#include "shell/controls/pickers.h"
#include "shell/controls/select_field.h"
#include "shell/controls/validators.h"
#include "windows/scans/scans_dialog.h"
#include "windows/search/criteria_boxes.h"
#include "windows/search/results_window.h"

namespace tavrolin {
namespace {

constexpr int ScanTextLength = 51;
constexpr int TypeTextLength = 18;
constexpr int DateOrTimeLength = 8;

// The validator is built with the field it watches, so the field has to exist first and the
// validator cannot be passed to Add along with it.
template <typename Validator>
void Guard(TInputLine& field) {
    field.Validator = std::make_unique<Validator>(field);
}

class TSearchCriteriaDialog : public TDialog {
public:
    TSearchCriteriaDialog();

    void HandleEvent(TEvent& event) override;

private:
    /// A view that is shown for one scope only.
    struct TScopeView {
        TSearchScope Scope;
        TView* View;
    };

    void AddScopeControls();
    void AddEntryControls();
    TSearchScope Scope() const { return static_cast<TSearchScope>(ScopeButtons->GetData()); }
    void UpdateScopeRows();
    void ForgetScan();
    void ChooseScan();
    void ChooseDriveType();
    bool ScopeIsComplete() const;
    TSearchCriteriaRec GetData() const;
    void StartSearch(bool findAll);
    bool HandleCommand(Word command);
    void HandleBroadcast(TEvent& event);

    // Holds the scan's id and not its position, as positions change when the catalogue is sorted.
    std::optional<TScanId> SelectedScan;
    std::optional<Byte> SelectedType;
    std::vector<TScopeView> ScopeRows;
    TNotifyRadioButtons* ScopeButtons;
    TInputLine* ScanField;
    TInputLine* DriveInput;
    TInputLine* TypeField;
    TInputLine* MaskInput;
    TConditionBoxes* DateCondBoxes;
    TInputLine* DateInput;
    TConditionBoxes* TimeCondBoxes;
    TInputLine* TimeInput;
    TAttributeBoxes* AttrBoxes;
};

TSearchCriteriaDialog::TSearchCriteriaDialog()
    : TDialog({0, 0, 66, 21}, "Search Criteria", hcSearchCriteriaDialog) {
    AddScopeControls();
    // Goes in before the entry controls, which put the file mask and its label on this same row.
    Add<TStaticText>({1, 10, Size.X - 1, 11}, " ").WithOptions(ofFramed);
    AddEntryControls();
    Add<TButton>({5, 18, 22, 20}, "Find ~F~irst", cmFindFirst).WithHelp(hcFindFirst);
    Add<TButton>({25, 18, 42, 20}, "Find ~A~ll", cmFindAll, bfDefault).WithHelp(hcFindAll);
    Add<TButton>({51, 18, 64, 20}, "~C~lose", cmCloseDialog).WithHelp(hcCloseButton);
    // Needs the controls of AddScopeControls to exist, and leaves just the rows of the scope that
    // the buttons start with.
    UpdateScopeRows();
    MaskInput->Select(); // what the user most often changes
}

void TSearchCriteriaDialog::AddScopeControls() {
    ScopeButtons = &Add<TNotifyRadioButtons>({10, 2, 51, 6},
                                             {"~A~ll scans", "~S~pecific scan",
                                              "Scans of a certain ~d~rive letter",
                                              "Scans of a certain ~t~ype of drive"},
                                             cmSearchScopeChanged)
                        .WithHelp(hcSearchScope);
    Add<TLabel>({1, 2, 10, 3}, "Search:", *ScopeButtons);

    using enum TSearchScope;
    // Notes the view under its scope for UpdateScopeRows and hands back its address, so that a
    // field can be created, registered and kept in one statement. AllScans has no views here, so
    // choosing it hides every row.
    const auto only = [this](TSearchScope scope, auto& view) {
        ScopeRows.push_back({scope, &view});
        return &view;
    };
    // The rows of the three scopes share the same cells of the dialog, so a view left out of
    // ScopeRows would stay visible over the others.
    ScanField = only(OneScan, Add<TSelectField>({2, 7, 51, 8}, ScanTextLength, cmSelectSearchScan));
    only(OneScan, Add<TLabel>({1, 6, 50, 7}, "Scan:", *ScanField));
    DriveInput = only(Drive, Add<TInputLine>({16, 7, 19, 8}, 1).WithHelp(hcSearchDriveLetter));
    only(Drive, Add<TLabel>({1, 7, 16, 8}, "Drive letter:", *DriveInput));
    TypeField =
        only(DriveType, Add<TSelectField>({17, 7, 37, 8}, TypeTextLength, cmSelectSearchType));
    only(DriveType, Add<TLabel>({1, 7, 17, 8}, "Type of drive:", *TypeField));
    only(OneScan, Add<TButton>({51, 7, 64, 9}, "Select»"_cp, cmSelectSearchScan)
                      .WithHelp(hcSearchSelectScan));
    only(DriveType, Add<TButton>({51, 7, 64, 9}, "Select»"_cp, cmSelectSearchType)
                        .WithHelp(hcSearchSelectType));
    Guard<TDriveLetterValidator>(*DriveInput);
}

void TSearchCriteriaDialog::AddEntryControls() {
    MaskInput = &Add<TInputLine>({29, 10, 43, 11}, MaxFileNameLength,
                                 std::make_unique<TFileNameValidator>())
                     .WithHelp(hcSearchMask);
    Add<TLabel>({1, 10, 28, 11}, "For (filename/wild card):", *MaskInput);
    DateCondBoxes = &Add<TConditionBoxes>({2, 13, 14, 14}, "Any Date").WithHelp(hcSearchDateCond);
    DateInput = &Add<TFormatInputLine>({15, 13, 25, 14}, DateOrTimeLength).WithHelp(hcSearchDate);
    Add<TLabel>({1, 12, 10, 13}, "Date:", *DateCondBoxes);
    TimeCondBoxes = &Add<TConditionBoxes>({28, 13, 40, 14}, "Any Time").WithHelp(hcSearchTimeCond);
    TimeInput = &Add<TInputLine>({41, 13, 51, 14}, DateOrTimeLength).WithHelp(hcSearchTime);
    Add<TLabel>({27, 12, 37, 13}, "Time:", *TimeCondBoxes);
    AttrBoxes = &Add<TAttributeBoxes>({2, 15, 51, 17}).WithHelp(hcSearchAttributes);

    // Takes the mask from a fresh criteria record, which keeps the default "*.*" in one place.
    MaskInput->SetData(TSearchCriteriaRec{}.Mask);
    Guard<TDateValidator>(*DateInput);
    Guard<TTimeValidator>(*TimeInput);
    // Linking also sets whether the field is shown, so it must wait until both the box and its
    // field have been added.
    DateCondBoxes->Link(*DateInput);
    TimeCondBoxes->Link(*TimeInput);
}

// Also empties all three scope values, even when the same scope is shown again. GetData can
// therefore copy them without asking which scope they were entered for.
void TSearchCriteriaDialog::UpdateScopeRows() {
    for (const auto& [scope, view] : ScopeRows) {
        view->Show(scope == Scope());
    }
    ForgetScan();
    DriveInput->SetData("");
    SelectedType.reset();
    TypeField->SetData("");
}

void TSearchCriteriaDialog::ForgetScan() {
    SelectedScan.reset();
    ScanField->SetData("");
}

// Cancelling the list leaves the earlier choice in place. The id and its text are stored only
// after the record has been loaded, so the field never names a scan that SelectedScan lacks.
void TSearchCriteriaDialog::ChooseScan() {
    const auto scan = SelectScan("Select scan for searching");
    if (!scan) {
        return;
    }
    if (const auto record = Catalogue->LoadRecord(*scan)) {
        SelectedScan = scan;
        ScanField->SetData(CatalogueEntryText(*record));
    } else {
        ShowCatalogueError();
        // The close is posted as a command, so it arrives through HandleCommand in the same way as
        // the Close button's.
        PostEvent(*this, evCommand, cmCloseDialog);
    }
}

// Cancelling keeps the type chosen before.
void TSearchCriteriaDialog::ChooseDriveType() {
    if (const auto type = SelectDiskType()) {
        SelectedType = type;
        TypeField->SetData(DriveTypeName(*type));
    }
}

// Covers the two scopes whose value comes from a list. The drive letter is typed, and is left to
// the validator on its field.
bool TSearchCriteriaDialog::ScopeIsComplete() const {
    if (Scope() == TSearchScope::OneScan && !SelectedScan) {
        MessageBoxSized(40, 8, "\3A scan must be selected !", mfError | mfOKButton);
        return false;
    }
    if (Scope() == TSearchScope::DriveType && !SelectedType) {
        MessageBoxSized(40, 8, "\3A drive type must be selected !", mfError | mfOKButton);
        return false;
    }
    return true;
}

// Hidden or empty fields still give a value. An empty letter becomes drive 0, where "A" would be
// 1, and a date or time that cannot be parsed becomes a default DateTime. That default has no
// effect while the matching condition is Any.
TSearchCriteriaRec TSearchCriteriaDialog::GetData() const {
    const std::string& letter = DriveInput->GetData();
    return {.Scope = Scope(),
            .Scan = SelectedScan,
            .Drive = letter.empty() ? 0 : DriveNumber(letter.front()),
            .DriveType = SelectedType.value_or(dtNone),
            .Mask = Trim(MaskInput->GetData()),
            .DateCond = DateCondBoxes->Condition(),
            .Date = ParseDate(DateInput->GetData()).value_or(DateTime{}),
            .TimeCond = TimeCondBoxes->Condition(),
            .Time = ParseTime(TimeInput->GetData()).value_or(DateTime{}),
            .AttrChoice = AttrBoxes->Choice()};
}

void TSearchCriteriaDialog::StartSearch(bool findAll) {
    // Worked out before the scope is tested, so an invalid field does not keep ScopeIsComplete
    // from reporting a missing scan or type as well.
    const bool fieldsValid = Valid(cmClose);
    if (ScopeIsComplete() && fieldsValid) {
        // The results window gets its own criteria record and this dialog stays open, so further
        // searches can be started from it.
        InsertWindow(std::make_unique<TSearchResultsWindow>(GetData(), findAll));
    }
}

// True means that the command was used here, and HandleEvent then clears it before the base class
// sees it.
bool TSearchCriteriaDialog::HandleCommand(Word command) {
    switch (command) {
    case cmSelectSearchScan:
        ChooseScan();
        return true;
    case cmSelectSearchType:
        ChooseDriveType();
        return true;
    case cmFindFirst:
    case cmFindAll:
        StartSearch(command == cmFindAll);
        return true;
    case cmClose:
    case cmCloseDialog:
        Free(); // whatever the fields hold
        return true;
    default:
        return false;
    }
}

void TSearchCriteriaDialog::HandleBroadcast(TEvent& event) {
    switch (event.Command) {
    case cmSearchScopeChanged:
        // The rows change before SelectNext, so that the focus moves on with the new scope's
        // controls already showing.
        UpdateScopeRows();
        SelectNext();
        ClearEvent(event);
        break;
    // Clearing the broadcast is the answer to it. This is how SelectOpenWindow finds a dialog that
    // is already open.
    case cmFindSearchDialog:
    case cmHasSelectedScans:
        ClearEvent(event);
        break;
    // The chosen scan may no longer exist, so it must be picked again. The event is not cleared,
    // as other windows may need it too.
    case cmCatalogueChanged:
        ForgetScan();
        break;
    default:
        break;
    }
}

// The dialog's own commands come first, so cmClose is settled in HandleCommand and does not reach
// the base class as a command.
void TSearchCriteriaDialog::HandleEvent(TEvent& event) {
    if (event.What == evCommand && HandleCommand(event.Command)) {
        ClearEvent(event);
    } else if (event.What == evBroadcast) {
        HandleBroadcast(event);
    }
    TDialog::HandleEvent(event);
}

} // namespace

void OpenSearchCriteria() {
    // The order matters: with an empty catalogue the command ends before any open dialog is looked
    // for.
    if (!CatalogueIsEmpty() && !SelectOpenWindow(cmFindSearchDialog)) {
        InsertWindow(std::make_unique<TSearchCriteriaDialog>());
    }
}

} // namespace tavrolin
