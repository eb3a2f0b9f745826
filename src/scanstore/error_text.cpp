/*
 * Turns an error code into a message by looking it up in a table of fixed texts. Three of the
 * codes get a file name or a drive letter appended, and for these the table holds just the
 * beginning of the sentence. A code missing from the table is looked for in a second list of
 * reserved codes, and one found in neither gives an empty string, which callers can use as a test.
 */
#include "scanstore/error_text.h"

#include "platform/dos/errors.h"
#include "platform/dos/path.h"
#include "platform/streams/stream.h"

#include <algorithm>
#include <array>

namespace tavrolin {
namespace {

struct TErrorText {
    int Code;
    std::string_view Text;
};

// Searched from the front by code, so the order of the rows is free, but a second row with the
// same code would never be reached. The texts for 2, 21 and 30 end in a blank because DosErrorText
// appends to them; a new text of that sort also needs a branch there.
constexpr auto ErrorTexts = std::to_array<TErrorText>({
    {1, "Invalid function code"},
    {2, "File not found : "},
    {3, "Path not found"},
    {4, "Too many files open"},
    {5, "Access Denied"},
    {6, "Invalid Handle"},
    {7, "Memory control blocks invalid"},
    {8, "Insufficient memory"},
    {9, "Invalid memory block address"},
    {10, "Environment invalid"},
    {11, "Format invalid"},
    {12, "Access code invalid"},
    {13, "Data invalid"},
    {15, "Invalid drive"},
    {16, "Attempted to remove current directory"},
    {17, "Not same device"},
    {18, "No more files"},
    {19, "Disk write-protected"},
    {20, "Unknown unit"},
    {21, "Drive not ready: "},
    {22, "Unknown command"},
    {23, "Data error (CRC)"},
    {24, "Bad request structure length"},
    {25, "Seek error"},
    {26, "Unknown media type (non-DOS disk)"},
    {27, "Sector not found"},
    {28, "Printer out of paper"},
    {29, "Write fault"},
    {30, "Read fault on drive "},
    {31, "General failure"},
    {32, "Sharing violation"},
    {33, "Lock violation"},
    {34, "Disk change invalid"},
    {35, "FCB unavailable"},
    {36, "Sharing buffer overflow"},
    {37, "Code page mismatch"},
    {38, "Cannot complete file operation (out of input)"},
    {39, "Insufficient disk space"},
    {50, "Network request not supported"},
    {51, "Remote computer not listening"},
    {52, "Duplicate name on network"},
    {53, "Network name not found"},
    {54, "Network busy"},
    {55, "Network device no longer exists"},
    {56, "Network BIOS command limit exceeded"},
    {57, "Network adaptor hardware error"},
    {58, "Incorrect response from network"},
    {59, "Unexpected netwrok error"},
    {60, "Incompatible remote adaptor"},
    {61, "Print queue full"},
    {62, "Queue not full"},
    {63, "Not enough space to print file"},
    {64, "Network name was deleted"},
    {65, "Network : Access denied"},
    {66, "Network device type incorrect"},
    {67, "Network name not found"},
    {68, "Network name limit exceeded"},
    {69, "Network BIOS session limit exceeded"},
    {70, "Temporarily paused"},
    {71, "Network request not accepted"},
    {72, "Network print/disk redirection paused"},
    {73, "(Lantastic) Network software not installed"},
    {74, "(Lantastic) Unexpected adaptor close"},
    {75, "(Lantastic) Password expired"},
    {76, "(Lantastic) Login attempt invalid at this time"},
    {77, "(Lantastic) Disk limit exceeded on network drive"},
    {78, "(Lantastic) Not logged in to network node"},
    {80, "File exists"},
    {82, "Cannot make directory"},
    {83, "Fail on INT 24h"},
    {84, "Too many redirections"},
    {85, "Duplicate redirection"},
    {86, "Invalid password"},
    {87, "Invalid paramter"},
    {88, "Network write fault"},
    {89, "Function not supported on network"},
    {90, "Required system component not installed"},
    {100, "(MSCDEX) unknown error"},
    {101, "(MSCDEX) not ready"},
    {102, "(MSCDEX) EMS memory no longer valid"},
    {103, "(MSCDEX) not High Sierra or ISO-9660 format"},
    {104, "(MSCDEX) door open"},
    {errCorruptFile, "Corrupt file or invalid file type"},
});

// These fill gaps between the rows of ErrorTexts, such as 40 to 49 between 39 and 50. The list is
// consulted only after the table has been searched, so a code that gets a text of its own shows
// that text even if it is still listed here.
constexpr std::array ReservedCodes = {14, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 79, 81};

} // namespace

// The drive and the file name are used for a few codes and ignored for the rest, so a caller
// without either can pass anything for the other errors.
std::string DosErrorText(int code, int drive, std::string_view fileName) {
    const auto found = std::ranges::find(ErrorTexts, code, &TErrorText::Code);
    if (found == ErrorTexts.end()) {
        return std::ranges::count(ReservedCodes, code) > 0 ? "RESERVED ERROR CODE!!!" : "";
    }
    // A copy, because the table is constant and the name or letter is appended to the text.
    std::string text(found->Text);
    if (code == errFileNotFound) {
        text += fileName;
    } else if (code == errDriveNotReady || code == errReadFault) {
        // DriveLetter counts from 1 = A but critical errors count from 0, hence the 1 added. Drive
        // 0 with the read fault text gives "Read fault on drive A", and drive 2 ends in "C".
        text += DriveLetter(drive + 1);
    }
    return text;
}

} // namespace tavrolin
