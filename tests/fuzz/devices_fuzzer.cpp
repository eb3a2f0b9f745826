#include "fuzz/fuzzer.h"
#include "platform/dos/host/devices_file.h"

#include <algorithm>

namespace tavrolin {

/// A text is refused at one of its lines, or gives only drives that can be used.
void Fuzz(std::vector<Byte> input) {
    TDevices devices;
    if (const auto error = ParseDevices(AsText(input), devices)) {
        Require(error->Line >= 1 && error->Line <= std::ranges::count(input, '\n') + 1);
        return;
    }
    for (const auto& [number, drive] : devices.Drives) {
        Require(number >= 1 && number <= 26);
        Require(drive.Directory.starts_with('/') &&
                drive.Directory.find('\0') == std::string::npos);
    }
}

} // namespace tavrolin
