#include "engine/render/GlApi.h"

#include <GLES3/gl3.h>

#include <gtest/gtest.h>

#include <type_traits>

// Every function the loader resolves is declared by OpenGL ES 3.0 with the same signature, so the one
// renderer also runs on ES contexts: a desktop-only call added to the list fails this file's build.
#define CASTAWAY_GL_IN_ES3(type, name, symbol)                                                               \
    static_assert(std::is_same_v<decltype(&::symbol), type>, #symbol);
CASTAWAY_GL_FUNCTIONS(CASTAWAY_GL_IN_ES3)
#undef CASTAWAY_GL_IN_ES3

TEST(GlApi, LoadsOnlyWhatOpenGlEs3Has) {
#define CASTAWAY_GL_COUNT(type, name, symbol) +1
    constexpr int kFunctions = 0 CASTAWAY_GL_FUNCTIONS(CASTAWAY_GL_COUNT);
#undef CASTAWAY_GL_COUNT
    EXPECT_GT(kFunctions, 60);
}
