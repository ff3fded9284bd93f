#pragma once

#include <string>

namespace engine {

// A linked GLSL 3.30 program. Uniform locations are looked up by name once and kept by the caller.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure returns false and leaves the compiler's message in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

} // namespace engine
