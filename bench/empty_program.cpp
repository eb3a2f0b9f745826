// The peer for start-up: a C++ program that does nothing.

#include <iostream>

int main() {}
