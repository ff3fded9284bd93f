/*
 * Keeps one table of OpenGL functions and turns it into callable pointers. Each row holds the
 * pointer type, the short name the engine calls and the symbol to look up; the macro passed as X
 * decides what a row becomes. The table is expanded here to declare the pointers and again in Load
 * to fill them, so adding one row both declares and loads a function. The order of use is a
 * current context, then Load, then the calls; before Load the pointers are null. The pointers and
 * the es flag are single variables shared by the whole program.
 */
#pragma once

#include <GL/glcorearb.h>

// The functions the renderer uses, loaded at run time from the current context: each one is in both
// OpenGL 3.3 core and OpenGL ES 3.0, so one renderer serves both. Call them as gl::Clear(...). Nothing
// here is usable before gl::Load() succeeded.
#define CASTAWAY_GL_FUNCTIONS(X)                                                                             \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                            \
    X(PFNGLFLUSHPROC, Flush, glFlush)                                                                        \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                                               \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                                  \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                         \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                        \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                     \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                  \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                                    \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                            \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                            \
    X(PFNGLCOLORMASKPROC, ColorMask, glColorMask)                                                            \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                               \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                                            \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, glPolygonOffset)                                                \
    X(PFNGLSTENCILFUNCPROC, StencilFunc, glStencilFunc)                                                      \
    X(PFNGLSTENCILOPPROC, StencilOp, glStencilOp)                                                            \
    X(PFNGLSTENCILMASKPROC, StencilMask, glStencilMask)                                                      \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                      \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                         \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                      \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                             \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                      \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                         \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                                                \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                                \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                         \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                         \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                                \
    X(PFNGLMAPBUFFERRANGEPROC, MapBufferRange, glMapBufferRange)                                             \
    X(PFNGLUNMAPBUFFERPROC, UnmapBuffer, glUnmapBuffer)                                                      \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                                          \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                                 \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                                          \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                  \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                              \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)                              \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                                         \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                   \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced, glDrawArraysInstanced)                              \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)                        \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                   \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                      \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                      \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                    \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                 \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                            \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                                            \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                                            \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                                            \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                                                         \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                                       \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                                          \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                                 \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                                          \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)                           \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)                     \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                                       \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)                              \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                                       \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)                              \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)                  \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                                          \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                                         \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers, glDrawBuffers)

namespace engine::gl {

// Turns a row into a variable: the row for Clear becomes an inline PFNGLCLEARPROC named Clear that
// starts as nullptr. The symbol column is not needed here, only in Load. The variables must be
// inline because many sources may include this header: plain definitions would clash at link time,
// and static ones would give each source its own copy, of which Load would fill just the one in
// its own source. The semicolon is part of the macro, so the table itself has none. The namespace
// keeps short names such as Enable or Flush from colliding with others.
#define CASTAWAY_GL_DECLARE(type, name, symbol) inline type name = nullptr;
// Load walks the rows in this same order, so the name it returns is the first row not found; the
// rows after it are left unfilled, and es is not updated. Every row is required: a function that
// only one kind of context offers can make Load fail on the other. GetString has to stay in the
// table, since Load itself calls it to read the version. The type in a row must fit its symbol,
// because Load casts the address without a check. Function addresses can depend on the context, so
// a new context calls for a new Load.
CASTAWAY_GL_FUNCTIONS(CASTAWAY_GL_DECLARE)
#undef CASTAWAY_GL_DECLARE

// Loads every function through SDL from the current context and notes whether it is an ES one. Returns
// the name of the first function that is missing, or an empty string.
const char* Load();

// Whether the loaded context is OpenGL ES (set by Load).
inline bool es = false;

} // namespace engine::gl
