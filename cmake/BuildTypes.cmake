# Test: the build type ./test builds the suite and the benchmarks with. -O1 runs the game-time tests
# well enough and compiles quicker than -O2; no debug info (debug a failing test in a RelWithDebInfo or
# Debug build). Assertions stay on, so nlohmann-json checks its own preconditions in the suite.
# Included before project(), which would otherwise create these flags empty.
set(CMAKE_C_FLAGS_TEST "-O1" CACHE STRING "C flags of the Test build type")
set(CMAKE_CXX_FLAGS_TEST "-O1" CACHE STRING "C++ flags of the Test build type")
mark_as_advanced(CMAKE_C_FLAGS_TEST CMAKE_CXX_FLAGS_TEST)
