/*
 * Converts the settings between TSettingsRec and a fixed record of 1024 bytes. Writing and reading
 * share one table of offsets, so a field keeps its place in both directions. DataDirPath serves
 * the callers that need the global directory setting as a prefix for file names.
 */
#include "scanstore/settings.h"

#include "platform/dos/errors.h"
#include "scanstore/text_field.h"

#include <algorithm>

namespace tavrolin {
namespace {

using TSettingsBytes = std::array<Byte, 1024>;

constexpr TTextField DataDirField{0, MaxDataDirLength};
// The fields follow each other without gaps. The directory takes a length byte and 67 characters,
// 0 to 67; the palette takes 1 + 255 bytes, 68 to 323. The flag is at 324, the two words are at
// 325 and 327, and the 695 reserved bytes from 329 end at 1024.
constexpr TTextField PaletteField{68, 255};
constexpr std::size_t MouseReverseAt = 324;
constexpr std::size_t DoubleDelayAt = 325;
constexpr std::size_t WideModeAt = 327;
constexpr std::size_t ReservedAt = 329;
static_assert(ReservedAt + sizeof TSettingsRec::Reserved == sizeof(TSettingsBytes));

} // namespace

std::string DataDirPath() {
    return Settings.DataDir.ends_with('\\') ? Settings.DataDir : Settings.DataDir + '\\';
}

void WriteSettings(TStream& stream, const TSettingsRec& settings) {
    if (settings.DataDir.size() > DataDirField.Capacity) {
        stream.Error(stWriteError, errPathNotFound);
    }
    // Starts as zeros because PutText leaves the rest of a field alone when the text is short.
    TSettingsBytes bytes{};
    PutText(bytes, DataDirField, settings.DataDir);
    PutText(bytes, PaletteField, AsText(settings.Palette));
    bytes[MouseReverseAt] = settings.MouseReverse ? 1 : 0;
    PutWord(bytes, DoubleDelayAt, settings.DoubleDelay);
    PutWord(bytes, WideModeAt, settings.WideMode);
    std::ranges::copy(settings.Reserved, &bytes[ReservedAt]);
    stream.Write(bytes);
}

TSettingsRec ReadSettings(TStream& stream) {
    TSettingsBytes bytes{};
    stream.Read(bytes);
    // A view into bytes, not a copy; the record's Palette is built from it while bytes still
    // exists.
    const auto palette = AsBytes(GetText(bytes, PaletteField));
    const bool dirFits = TextFits(bytes, DataDirField);
    TSettingsRec settings{.DataDir = dirFits ? std::string(GetText(bytes, DataDirField)) : "",
                          .Palette = {palette.begin(), palette.end()},
                          .MouseReverse = bytes[MouseReverseAt] != 0,
                          .DoubleDelay = GetWord(bytes, DoubleDelayAt),
                          .WideMode = GetWord(bytes, WideModeAt)};
    std::copy(bytes.begin() + ReservedAt, bytes.end(), settings.Reserved.begin());
    return settings;
}

} // namespace tavrolin
