#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Dates and numbers must read the same on every machine.
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
