#include "platform/render/gl/gl_picture.h"

#include <algorithm>

#include "platform/render/texture.h"

void GlPicture::Begin(int width, int height, int sampleCount) {
  if (width != _width || height != _height || sampleCount != _sampleCount) {
    _width = width;
    _height = height;
    _sampleCount = sampleCount;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _canvas);
}

void GlPicture::Finish() {
  if (IsMultisampled()) Copy(_canvas, _averaged);
}

std::shared_ptr<Texture> GlPicture::Read() const {
  auto texture = std::make_shared<Texture>(_width, _height, Colors::BLACK);
  if (_width == 0) return texture;
  const std::span<Pixel> pixels = texture->EditPixels();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
  glReadPixels(0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Pixel& pixel : pixels) pixel.a = 255;
  return texture;
}

void GlPicture::CopyInto(GLenum target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
  glCopyTexImage2D(target, 0, GL_RGB8, 0, 0, std::max(1, _width), std::max(1, _height), 0);
}

void GlPicture::CopyToWindow() const { Copy(Finished(), 0); }

void GlPicture::Allocate() {
  const auto attach = [this](GLenum attachment, GLuint buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  const int samples = IsMultisampled() ? std::min(_sampleCount, mostSamples) : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _canvas);
  attach(GL_COLOR_ATTACHMENT0, _canvasColor, GL_RGBA8, samples);
  attach(GL_DEPTH_ATTACHMENT, _canvasDepth, GL_DEPTH_COMPONENT24, samples);
  if (!IsMultisampled()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, _averaged);
  attach(GL_COLOR_ATTACHMENT0, _averagedColor, GL_RGBA8, 0);
}

void GlPicture::Copy(GLuint from, GLuint to) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
