#pragma once

#include <string>

namespace engine {

// A linked program, built from sources without a version line as GLSL 3.30 on desktop OpenGL and as
// GLSL ES 3.00 (everything at high precision) on OpenGL ES. Uniform locations are looked up by name once
// and kept by the caller.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links with `defines` (lines of #define) after the version line; on failure returns
    // false and leaves the compiler's message in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error,
               const std::string& defines = "");
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

} // namespace engine
