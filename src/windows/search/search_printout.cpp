/*
 * Asks for an output destination, then prints a search run as text: its criteria, the two counters
 * and the matches found so far. Small helpers turn single criteria into phrases, and the match
 * lines follow in condensed type. The run is read during printing and never changed, so an
 * unfinished search prints as far as it has got.
 */
#include "windows/search/search_printout.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "scanstore/catalogue.h"
#include "scanstore/drives.h"
#include "scanstore/format.h"
#include "shell/printing/printout.h"
#include "windows/search/found_file_list.h"

namespace tavrolin {
namespace {

constexpr int DetailIndent = 10;
// Fits the longest names in the table, "Read only" and "Directory", at nine characters, so that
// the dashes line up.
constexpr int AttrNameWidth = 9;
constexpr int CondensedLineLength = 130;

struct TAttrName {
    Byte Attr;
    const char* Name;
};

constexpr TAttrName AttrNames[] = {
    {faHidden, "Hidden"}, {faReadOnly, "Read only"},  {faArchive, "Archive"},
    {faSystem, "System"}, {faDirectory, "Directory"},
};

std::string ScopeText(const TSearchCriteriaRec& criteria) {
    switch (criteria.Scope) {
    case TSearchScope::OneScan:
        return "Specific scan - ";
    case TSearchScope::Drive:
        return std::string("Scans of drive - ") + DriveLetter(criteria.Drive);
    case TSearchScope::DriveType:
        return "Scans of drives of type - " + DriveTypeName(criteria.DriveType);
    default:
        return "All scans";
    }
}

// The caller formats the value in any case; outside the three conditions it is dropped and the
// wording in any is returned.
std::string ConditionText(TCondition condition, const std::string& any, const std::string& value) {
    switch (condition) {
    case TCondition::On:
        return "On " + value;
    case TCondition::UpTo:
        return "Before or on " + value;
    case TCondition::OnOrAfter:
        return "On or after " + value;
    default:
        return any;
    }
}

// Set is tested first, so a bit that stood in both masks would print as "Set"; a bit in neither
// prints as "Don't care ".
const char* AttrChoiceText(TAttrChoice choice, Byte attr) {
    return (choice.Set & attr) != 0 ? "Set" : (choice.Clear & attr) != 0 ? "Unset" : "Don't care ";
}

void PrintSearchCriteria(TPrinter& printer, const TSearchCriteriaRec& criteria) {
    printer.WriteLn("     Scan(s) to check: " + ScopeText(criteria));
    // Scan is dereferenced under this scope alone, where it must hold an id. If its record cannot
    // be loaded, the details are left out and the other criteria still print.
    if (criteria.Scope == TSearchScope::OneScan) {
        if (const auto record = Catalogue->LoadRecord(*criteria.Scan)) {
            PrintScanInfo(printer, *record, DetailIndent);
        }
    }
    printer.WriteLn("     Dates to check: " +
                    ConditionText(criteria.DateCond, "All dates", FormatDate(criteria.Date)));
    printer.WriteLn("     Times to check: " +
                    ConditionText(criteria.TimeCond, "All times", FormatTime(criteria.Time, true)));
    printer.WriteLn("     File mask :" + criteria.Mask);
    printer.WriteLn("     Attribute choice:");
    for (const auto& [attr, name] : AttrNames) {
        printer.WriteLn(std::string(DetailIndent, ' ') + PadRight(name, ' ', AttrNameWidth) +
                        " - " + AttrChoiceText(criteria.AttrChoice, attr));
    }
}

} // namespace

void PrintResults(const TSearchRun& run) {
    if (!SelectOutputDestination()) {
        return;
    }
    Print("Search Results", [&](TPrinter& printer) {
        PrintHeading(printer, "SEARCH RESULTS PRINTOUT:");
        printer.WriteLn("Search Criteria:" + EmptyLine);
        PrintSearchCriteria(printer, run.Criteria);
        printer.WriteLn("\r\nFiles checked: " + FormatNumber(run.FilesChecked) +
                        "    Matches found: " + FormatNumber(run.Matches.Count()));
        printer.WriteLn();
        printer.SendCode(pcCondensedOn);
        // Stopped() is asked before each match, so a long list can be broken off between two
        // lines.
        for (int item = 0; item < run.Matches.Count() && !printer.Stopped(); ++item) {
            printer.WriteLn(
                Copy(FoundFileLine(run.Matches.At(item), "  "), 0, CondensedLineLength));
        }
    });
}

} // namespace tavrolin
