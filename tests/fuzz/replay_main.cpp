// Without libFuzzer: tries each file of a corpus folder once.

#include "fuzz/fuzzer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    int tried = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[argc - 1])) {
        std::cout << entry.path() << std::endl;
        std::ifstream file(entry.path(), std::ios::binary);
        tavrolin::Fuzz({std::istreambuf_iterator<char>(file), {}});
        ++tried;
    }
    return tried > 0 ? 0 : 1;
}
