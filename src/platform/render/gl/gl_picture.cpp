#include "platform/render/gl/gl_picture.h"

#include <GLES3/gl32.h>

#include <algorithm>

#include "platform/render/texture.h"

namespace {

// The window's own buffer, when the canvas is to be averaged straight into it, must have the same colour format. No
// picture uses the alpha that it holds.
GLenum WindowFormat() {
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

bool CanCopyImages() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 3 || (major == 3 && minor >= 2);
}

void ForgetErrors() {
  for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

}  // namespace

GlPicture::Averaged::Averaged(int width, int height, GLenum format) {
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
}

void GlPicture::Begin(int width, int height, int sampleCount) {
  if (width != _width || height != _height || sampleCount != _sampleCount) {
    _width = width;
    _height = height;
    _sampleCount = sampleCount;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _canvas);
}

// A multisampled canvas is averaged only when it is read, which is seldom, so that no frame pays for a copy of it.
std::shared_ptr<Texture> GlPicture::Read() const {
  auto texture = std::make_shared<Texture>(_width, _height, Colors::BLACK);
  if (_width == 0) return texture;
  std::optional<Averaged> averaged;
  if (IsMultisampled()) Copy(_canvas, averaged.emplace(_width, _height, _colorFormat).frame);
  const std::span<Pixel> pixels = texture->EditPixels();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, averaged ? averaged->frame : _canvas);
  glReadPixels(0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Pixel& pixel : pixels) pixel.a = 255;
  return texture;
}

// A multisampled canvas is averaged on the way, straight into the texture where it has no alpha to leave out.
void GlPicture::CopyInto(GLenum target) const {
  const int width = std::max(1, _width), height = std::max(1, _height);
  if (IsMultisampled() && _colorFormat == GL_RGB8) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glTexImage2D(target, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    GlFramebuffer frame;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, static_cast<GLuint>(texture), 0);
    return Copy(_canvas, frame);
  }
  std::optional<Averaged> averaged;
  if (IsMultisampled()) Copy(_canvas, averaged.emplace(_width, _height, _colorFormat).frame);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, averaged ? averaged->frame : _canvas);
  glCopyTexImage2D(target, 0, GL_RGB8, 0, 0, width, height, 0);
}
// Averaging into the window saves a buffer and a copy in every frame. A window that refuses is given an average to
// copy.
void GlPicture::CopyToWindow() {
  if (_averaged) {
    Copy(_canvas, _averaged->frame);
    return Copy(_averaged->frame, 0);
  }
  if (_isWindowChecked) return Copy(_canvas, 0);
  ForgetErrors();
  Copy(_canvas, 0);
  _isWindowChecked = true;
  if (glGetError() == GL_NO_ERROR) return;
  _averaged.emplace(_width, _height, _colorFormat);
  CopyToWindow();
}

bool GlPicture::Keep() {
  if (_width == 0 || !CanCopyImages()) return false;
  if (!_kept) {
    glBindRenderbuffer(GL_RENDERBUFFER, _kept.emplace());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _canvasSamples, _colorFormat, _width, _height);
  }
  ForgetErrors();
  CopyColor(_canvasColor, *_kept);
  if (glGetError() == GL_NO_ERROR) return true;
  _kept.reset();
  return false;
}

bool GlPicture::Restore() {
  if (!_kept) return false;
  CopyColor(*_kept, _canvasColor);
  return true;
}

void GlPicture::Allocate() {
  const auto attach = [this](GLenum attachment, GLuint buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  _canvasSamples = IsMultisampled() ? std::min(_sampleCount, mostSamples) : 0;
  _averaged.reset();
  _kept.reset();
  _isWindowChecked = !IsMultisampled();
  _colorFormat = IsMultisampled() ? WindowFormat() : GL_RGBA8;
  glBindFramebuffer(GL_FRAMEBUFFER, _canvas);
  attach(GL_COLOR_ATTACHMENT0, _canvasColor, _colorFormat, _canvasSamples);
  attach(GL_DEPTH_ATTACHMENT, _canvasDepth, GL_DEPTH_COMPONENT24, _canvasSamples);
}

// Every sample, unlike a blit, which cannot draw into a multisampled buffer.
void GlPicture::CopyColor(GLuint from, GLuint to) const {
  glCopyImageSubData(from, GL_RENDERBUFFER, 0, 0, 0, 0, to, GL_RENDERBUFFER, 0, 0, 0, 0, _width, _height, 1);
}

void GlPicture::Copy(GLuint from, GLuint to) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
