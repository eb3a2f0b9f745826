#include "scanstore/checksum.h"

namespace tavrolin {
namespace {

constexpr std::size_t ShiftCycle = 8;

Word ShiftedSum(std::span<const Byte> bytes) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        sum += unsigned{bytes[i]} << i % ShiftCycle;
    }
    return static_cast<Word>(sum);
}

} // namespace

Word HeaderChecksum(std::span<const Byte> header) {
    return ShiftedSum(header.first(header.size() - sizeof(Word)));
}

void SetHeaderChecksum(std::span<Byte> header) {
    PutWord(header, header.size() - sizeof(Word), HeaderChecksum(header));
}

bool CheckHeaderChecksum(std::span<const Byte> header) {
    return GetWord(header, header.size() - sizeof(Word)) == HeaderChecksum(header);
}

Word RecordChecksum(std::span<const Byte> record) {
    return ShiftedSum(record.subspan(sizeof(Word)));
}

void SetRecordChecksum(std::span<Byte> record) {
    PutWord(record, 0, RecordChecksum(record));
}

bool CheckRecordChecksum(std::span<const Byte> record) {
    return GetWord(record, 0) == RecordChecksum(record);
}

} // namespace tavrolin
