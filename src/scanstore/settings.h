#pragma once

#include "platform/streams/stream.h"

#include <array>
#include <string>
#include <vector>

namespace tavrolin {

inline constexpr int MaxDataDirLength = 67;

/// The options that belong to no other object. The configuration file ends with them.
struct TSettingsRec {
    std::string DataDir;       ///< read it through DataDirPath
    std::vector<Byte> Palette; ///< a copy of the application's, at most 255 colours
    bool MouseReverse = false;
    Word DoubleDelay = 0;             ///< the double-click interval, in timer ticks
    Word WideMode = 0;                ///< the BIOS number of the 132-column mode; 0 for none
    std::array<Byte, 695> Reserved{}; ///< written back as it was read

    friend bool operator==(const TSettingsRec&, const TSettingsRec&) = default;
};

inline TSettingsRec Settings;

/// The directory of the program's own files, ending in a backslash.
inline std::string ProgramDir;

/// The directory of the catalogue and the scans, ending in a backslash.
std::string DataDirPath();

/// Writes the record's 1024 bytes. A data directory of more than MaxDataDirLength characters fails
/// the stream: cut short, it would be another directory.
void WriteSettings(TStream& stream, const TSettingsRec& settings);

/// A data directory that overruns its field reads as none, rather than cut short. A flag is true
/// unless it is 0.
TSettingsRec ReadSettings(TStream& stream);

} // namespace tavrolin
