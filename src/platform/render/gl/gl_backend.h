/*
 * Declares the backend that carries out draw lists with OpenGL. Keeping, forgetting and reading
 * the picture go straight to the GlPicture, while releasing textures and counting their bytes go
 * to the GlAssets; a capture needs both. The compiled programs, the gathered lights and the fences
 * of earlier frames are state that lasts from one draw to the next.
 */
#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/gl_assets.h"
#include "platform/render/gl/gl_picture.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/lighting.h"
#include "platform/render/render_backend.h"

class Window;

// Draws with OpenGL ES 3.0 in the context of a window, which must outlive it.
class GlBackend : public RenderBackend {
 public:
  explicit GlBackend(Window& window);
  ~GlBackend() override;

  bool BeginPicture(Color background, bool isFromKept) override;
  void Draw(const DrawList& list, const Camera* camera) override;
  void FinishPicture() override;
  bool KeepPicture() override { return _picture.Keep(); }
  void ForgetKeptPicture() override { _picture.Forget(); }
  std::shared_ptr<Texture> ReadPicture() override { return _picture.Read(); }
  std::shared_ptr<Texture> CapturePicture() override { return _assets.Capture(_picture); }
  void ShowPicture() override;
  void Release(const Texture& texture) override { _assets.Release(texture); }
  size_t TextureBytes() const override { return _assets.TextureBytes(); }

 private:
  // What all items of a list share.
  struct View {
    Rect area;
    Matrix4 worldToClip;
    Vector3 eye;
  };
  struct PlainWhite {
    uint32_t revision = 0;
    bool isWhite = false;
  };

  void DrawItemIn(const View& view, const DrawItem& item);
  const GlProgram::Uniforms& UseProgramFor(const DrawItem& item);
  bool IsPlainWhite(const Texture& texture);
  void SetLight(const GlProgram::Uniforms& uniforms, const DrawItem& item) const;
  void LimitQueuedFrames();

  // The window's context must still be current when the members below are destroyed, because the
  // picture and the programs delete their OpenGL names then.
  Window& _window;
  GlPicture _picture;
  GlAssets _assets;
  // One slot for each combination of the five feature bits, 2^5 = 32. A slot can stay empty, so a
  // variant need not be compiled before it is wanted.
  std::array<std::optional<GlProgram>, GlProgram::VARIANT_COUNT> _programs;
  Lighting _lighting;
  // These are bare handles: dropping one from the vector does not free it, which takes
  // glDeleteSync.
  std::vector<GLsync> _queuedFrames;                     // oldest first
  std::unordered_map<ObjectId, PlainWhite> _plainWhite;  // of small pictures
};
