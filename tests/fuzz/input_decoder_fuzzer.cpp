#include "platform/terminal/decoder.h"

#include <cstdlib>

namespace tavrolin {
namespace {

std::vector<TReport> Decode(std::string_view bytes, std::size_t pieceSize, TKeyDialect dialect) {
    TInputDecoder decoder(dialect);
    std::vector<TReport> reports;
    const auto feed = [&](std::string_view piece, TInstant now) {
        std::ranges::copy(decoder.Feed(piece, now), std::back_inserter(reports));
    };
    for (std::size_t start = 0; start < bytes.size(); start += pieceSize) {
        feed(bytes.substr(start, pieceSize), {});
    }
    feed("", decoder.Deadline().value_or(TInstant{}));
    if (decoder.Deadline()) {
        std::abort();
    }
    return reports;
}

} // namespace
} // namespace tavrolin

/// Any bytes mean the same whole as one by one, and leave nothing behind after a pause.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrolin;
    const std::string_view bytes = AsText({data, size});
    const TKeyDialect dialect = size % 2 == 0 ? TKeyDialect::Xterm : TKeyDialect::Rxvt;
    if (Decode(bytes, size, dialect) != Decode(bytes, 1, dialect)) {
        std::abort();
    }
    return 0;
}
