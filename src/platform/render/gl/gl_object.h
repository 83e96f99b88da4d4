/*
 * Ties an OpenGL name to the lifetime of a C++ object, with the generating and deleting functions
 * as template arguments.
 */
#pragma once

#include <GLES3/gl3.h>

// Owns one of OpenGL's names, and converts to it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  // Needs a current context, as the destructor does.
  GlObject() { Generate(1, &_name); }
  // Two copies would delete the same name twice. Deleting this also rules out moves.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
