/*
 * Hands each input from libFuzzer to Fuzz as a vector of its own.
 */
#include "fuzz/fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavrolin::Fuzz({data, data + size});
    return 0;
}
