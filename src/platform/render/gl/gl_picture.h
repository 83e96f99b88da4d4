#pragma once

#include <memory>
#include <optional>

#include "platform/render/gl/gl_object.h"

class Texture;

// What frames are drawn into. Unlike the window's own buffer it can change its number of samples, and can be read
// back after it was shown.
class GlPicture {
 public:
  // Directs drawing into it. It is made anew when its size or number of samples has changed.
  void Begin(int width, int height, int sampleCount);

  std::shared_ptr<Texture> Read() const;
  // Into the first level of the texture bound to the target, without the alpha that drawing has left: it is opaque.
  void CopyInto(GLenum target) const;
  int Width() const { return _width; }
  int Height() const { return _height; }
  // Averages the samples on the way, where there are several.
  void CopyToWindow();

  // Keeps a copy of what was drawn so far, every sample of it, for a later picture of the same size to begin with.
  // Copying a multisampled picture needs OpenGL ES 3.2: without it nothing is kept, and it says so.
  bool Keep();
  // Puts the copy in place of what was drawn. False, changing nothing, when there is none of this size.
  bool Restore();
  void Forget() { _kept.reset(); }

 private:
  // A single-sampled copy, which takes averaged samples only in the same format.
  struct Averaged {
    Averaged(int width, int height, GLenum format);

    GlFramebuffer frame;
    GlRenderbuffer color;
  };

  void Allocate();
  void Copy(GLuint from, GLuint to) const;
  void CopyColor(GLuint fromRenderbuffer, GLuint toRenderbuffer) const;
  bool IsMultisampled() const { return _sampleCount > 1; }

  GlFramebuffer _canvas;
  GlRenderbuffer _canvasColor;
  GlRenderbuffer _canvasDepth;
  // Only for a window that takes no averaged samples from the canvas.
  std::optional<Averaged> _averaged;
  std::optional<GlRenderbuffer> _kept;
  int _width = 0;
  int _height = 0;
  int _sampleCount = 0;
  int _canvasSamples = 0;  // what the device gave, which may be fewer
  GLenum _colorFormat = GL_RGBA8;
  bool _isWindowChecked = false;
};
