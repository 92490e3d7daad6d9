#pragma once
// Watches the sizes the program asks operator new for, so a test can show that a picture
// claiming a huge size is refused before memory of that size is taken.

#include <cstddef>

namespace gw::test {

/// Starts watching from now; largestAllocation() is the largest single request since.
void resetLargestAllocation();
std::size_t largestAllocation();

} // namespace gw::test
