/*
 * Runs each test on a sandbox of host folders that stand for drives, and gives it short ways to
 * ask the DOS layer what it sees there. The helpers use the same searches and file calls that the
 * tests are about, so a broken call shows in them too. A failed check in a helper is noted but
 * does not end the test.
 */
#pragma once

#include "platform/dos/critical_error.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/host/names.h"
#include "platform/dos/search.h"
#include "support/host/fault_injector.h"
#include "support/host/sandbox.h"

#include <gmock/gmock.h>

namespace tavrolin {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using TNames = std::vector<std::string>;

class TDosTest : public testing::Test {
protected:
    // SysErrorFunc may hold a lambda that refers to a test's locals, so it must not outlive the
    // test.
    ~TDosTest() override {
        DoneSysError();
        SysErrorFunc = nullptr;
    }

    static std::string Alias(std::string_view hostName) {
        return std::string(DosNameOf(hostName).Text());
    }

    static TNames Found(std::string_view pattern, Byte attributes = faAnyFile & ~faVolumeLabel) {
        TNames names;
        TSearchRec search;
        // Any DosError ends the loop, not only the one for no more files.
        for (FindFirst(pattern, attributes, search); DosError == errNone; FindNext(search)) {
            names.push_back(search.Name);
        }
        return names;
    }

    static TDosEntry Entry(std::string_view path) {
        TSearchRec search;
        EXPECT_TRUE(FindFirst(path, faAnyFile, search)) << path << ": error " << DosError;
        return search;
    }

    /// A short file's contents, or the error that opening it gave.
    static std::string Contents(std::string_view path) {
        TFile file;
        if (const int error = file.Open(path, stOpenRead)) {
            return "error " + std::to_string(error);
        }
        std::array<Byte, 100> buffer;
        std::size_t count = 0;
        EXPECT_EQ(file.Read(0, buffer, count), errNone);
        return std::string(AsText(std::span(buffer).first(count)));
    }

    TSandbox Box;
};

} // namespace tavrolin
