#pragma once

#include "platform/base/bytes.h"
#include "platform/dos/errors.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrolin {

/// How a file is opened, and so how it is shared: any number of readers, or one writer. A second
/// handle that does not fit, of this process or another, is refused with errAccessDenied.
enum class TOpenMode { Read, ReadWrite, Create };

inline constexpr TOpenMode stOpenRead = TOpenMode::Read;
inline constexpr TOpenMode stOpen = TOpenMode::ReadWrite;
/// For reading and writing; an existing file is emptied, unless somebody holds it.
inline constexpr TOpenMode stCreate = TOpenMode::Create;

/// An open file. Every operation returns a DOS error code.
class TFile {
public:
    TFile() = default;
    TFile(TFile&& other) noexcept;
    TFile& operator=(TFile&& other) noexcept;
    ~TFile();

    /// Closes what was open before.
    [[nodiscard]] int Open(std::string_view path, TOpenMode mode);
    int Close();
    bool IsOpen() const { return Descriptor >= 0; }

    /// Fills as much of `buffer` as the file has from `position` on, and says how much that was.
    [[nodiscard]] int Read(std::int64_t position, std::span<Byte> buffer, std::size_t& count);
    /// Writes all of the bytes, or fails.
    [[nodiscard]] int Write(std::int64_t position, std::span<const Byte> bytes);
    [[nodiscard]] int GetSize(std::int64_t& size);
    [[nodiscard]] int Truncate(std::int64_t size);
    /// Returns once the contents are on the disk.
    [[nodiscard]] int Sync();

private:
    int Descriptor = -1;
    int Drive = 0;
};

} // namespace tavrolin
