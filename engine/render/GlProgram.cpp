/*
 * Turns shader sources into a linked program: Build compiles both stages through Compile, links
 * them and keeps the id that Use, Uniform and the destructor work on. The GL context must be
 * current for all of them, the destructor included.
 */
#include "engine/render/GlProgram.h"

#include "engine/render/GlApi.h"

#include <string>
#include <vector>

namespace engine {

namespace {

// ES has no default precision for floats in fragment shaders nor for shadow samplers anywhere.
constexpr const char* kDesktopHeader = "#version 330 core\n";
constexpr const char* kEsHeader = "#version 300 es\n"
                                  "precision highp float;\n"
                                  "precision highp int;\n"
                                  "precision highp sampler2DShadow;\n";

// Returns the shader's name, or 0 with the log in error; a failed shader is deleted here, so the
// caller has nothing to free.
unsigned Compile(GLenum type, const char* body, const std::string& defines, std::string& error) {
    // GLSL wants the version line first, so the header goes before the defines.
    const std::string text = (gl::es ? kEsHeader : kDesktopHeader) + defines + body;
    const char* source = text.c_str();
    const GLuint shader = gl::CreateShader(type);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed byte ends the text even when the driver reports a log length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    gl::GetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    gl::DeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::~GlProgram() {
    if (id) gl::DeleteProgram(id);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error,
                      const std::string& defines) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
    if (!vs) return false;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
    if (!fs) {
        gl::DeleteShader(vs);
        return false;
    }
    id = gl::CreateProgram();
    gl::AttachShader(id, vs);
    gl::AttachShader(id, fs);
    gl::LinkProgram(id);
    // Attached shaders are only marked for deletion and go when the program does.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok) return true;
    GLint length = 0;
    gl::GetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1);
    gl::GetProgramInfoLog(id, length, nullptr, log.data());
    // The id stays set after a failed link, and the destructor deletes that program.
    error = std::string("link: ") + log.data();
    return false;
}

void GlProgram::Use() const {
    gl::UseProgram(id);
}

// GL gives -1 for a name the program doesn't use, and setting a uniform at -1 does nothing.
int GlProgram::Uniform(const char* name) const {
    return gl::GetUniformLocation(id, name);
}

} // namespace engine
