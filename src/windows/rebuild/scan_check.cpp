/*
 * Checks one scan file by its header and, on request, its records, and judges it by the state in
 * which the stream is left.
 */
#include "windows/rebuild/scan_check.h"

#include "platform/streams/buf_stream.h"

namespace tavrolin {
namespace {

constexpr int RecordsPerStep = 4096;

} // namespace

TScanCheck::TScanCheck(std::string_view path, bool detailed)
    : Reader(std::make_unique<TBufStream>(path, stOpenRead)) {
    Reader.CheckHeader();
    if (detailed && Reader.Ok()) {
        Walk = Reader.Walk();
    }
}

void TScanCheck::Continue() {
    // With 10000 records, two calls read 4096 each and the third reads the last 1808 and ends the
    // walk.
    for (int count = 0; count < RecordsPerStep && Walk; ++count) {
        if (!Walk->Next()) {
            Walk.reset();
        }
    }
}

TScanVerdict TScanCheck::Verdict() const {
    const TStreamResult result = Reader.Stream->Result();
    if (result.Ok()) {
        return TScanVerdict::Good;
    }
    // A read error without a DOS error counts as a file that is too short, and so as corrupt.
    const bool endsTooSoon = result == TStreamResult{stReadError, errNone};
    return result.Status == stCorrupt || endsTooSoon ? TScanVerdict::Corrupt
                                                     : TScanVerdict::Unreadable;
}

} // namespace tavrolin
