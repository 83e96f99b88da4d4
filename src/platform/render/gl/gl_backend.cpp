/*
 * Draws lists of items with OpenGL into a picture of its own and copies that to the window.
 * BeginPicture sizes and clears the picture, Draw works through one list for one camera or for
 * none, and ShowPicture swaps the buffers, then waits if too many frames are queued. For each item
 * DrawItemIn sets the areas and raster state, picks a program by the item's features and fills in
 * its uniforms. Programs and the findings on white textures are kept from picture to picture.
 */
#include "platform/render/gl/gl_backend.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/application.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh.h"
#include "platform/render/quality_settings.h"
#include "platform/render/srgb.h"
#include "platform/window/window.h"

namespace {

using Stage = DrawItem::Stage;

void Set(GLint uniform, float value) { glUniform1f(uniform, value); }
void Set(GLint uniform, Vector2 value) { glUniform2fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Vector3 value) { glUniform3fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Vector4 value) { glUniform4fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, const glm::mat3& value) { glUniformMatrix3fv(uniform, 1, GL_FALSE, glm::value_ptr(value)); }
void Set(GLint uniform, const Matrix4& value) { glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(value)); }

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// For glViewport and glScissor.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), Vector2 min, Vector2 max) {
  // Rounding the edges, not the size, lets neighbouring areas meet without a gap: 10.4 to 20.6
  // becomes x = 10 with a width of 11, and the next area starts at 21.
  const int x = Math::RoundToInt(min.x), y = Math::RoundToInt(min.y);
  set(x, y, std::max(0, Math::RoundToInt(max.x) - x), std::max(0, Math::RoundToInt(max.y) - y));
}

void Scissor(const Rect& area, const Rect& part) {
  Switch(GL_SCISSOR_TEST, part != Display::Area() || area != Display::Area());
  SetArea(glScissor, glm::max(area.Min(), part.Min()), glm::min(area.Max(), part.Max()));
}

void Clear(const Rect& area, std::optional<Color> color) {
  // glClear obeys both the scissor and the depth mask, and the last item drawn may have left the
  // mask off.
  Scissor(area, area);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, 1);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void ClearFor(const Camera& camera) {
  const Camera::ClearMode mode = camera.GetClearMode();
  if (mode == Camera::ClearMode::NOTHING) return;
  Clear(camera.PixelRect(),
        mode == Camera::ClearMode::DEPTH_ONLY ? std::nullopt : std::optional(camera.BackgroundColor()));
}

void SetRasterState(const DrawItem::State& state) {
  Switch(GL_DEPTH_TEST, state.isDepthTested);
  // Blended items and the sky leave no depth, so they don't hide what is drawn after them.
  glDepthMask(state.blend == BlendMode::OPAQUE && state.stage != Stage::SKY);
  Switch(GL_BLEND, state.blend != BlendMode::OPAQUE);
  // The source counts in full, since textures are uploaded with their alpha multiplied in.
  glBlendFunc(GL_ONE, state.blend == BlendMode::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, !state.isDoubleSided);
  // A mirrored item, such as one scaled by (-1, 1, 1), has its triangles wound the other way
  // round; without this its front would be culled.
  glFrontFace(glm::determinant(glm::mat3(state.toWorld)) < 0 ? GL_CCW : GL_CW);
}

// Centres the sky on the camera, and flattens it to just inside the far plane.
Matrix4 SkyToClip(const Matrix4& worldToClip, Vector3 eye) {
  Matrix4 matrix = glm::translate(worldToClip, eye);
  // With z = 0.999999 w, a point ends at depth 0.999999 after the division by w, whatever its
  // distance.
  for (int column = 0; column < 4; ++column) matrix[column].z = matrix[column].w * 0.999999f;
  return matrix;
}

Matrix4 ScreenToClip() {
  Matrix4 matrix = glm::ortho(0.0f, Display::Size().x, 0.0f, Display::Size().y);
  matrix[2] = {};  // whatever its z, nothing is cut off
  return matrix;
}

// Batches have none: they may be a screen's widgets.
Vector4 FogFor(const DrawItem::State& state) {
  const Environment& environment = Environment::Current();
  // A density of zero gives exp(0) = 1, so the surface shows through in full.
  if (!environment.hasFog || !state.mesh) return {};
  // Added light has to fade to nothing with distance; the fog's own colour would be added to what
  // lies behind.
  const Color color = state.blend == BlendMode::ADDITIVE ? Colors::BLACK : environment.fogColor;
  return color.WithAlpha(environment.fogDensity).ToVector();
}

void DescribeDevice(DeviceFacts& facts) {
  const auto ask = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
  facts.graphicsDevice = ask(GL_RENDERER);
  facts.graphicsVendor = ask(GL_VENDOR);
  facts.graphicsVersion = ask(GL_VERSION);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.renderTargetCount);
}

}  // namespace

GlBackend::GlBackend(Window& window) : _window(window) {
  DescribeDevice(Host::Current().device);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

GlBackend::~GlBackend() {
  for (const GLsync frame : _queuedFrames) glDeleteSync(frame);
}

bool GlBackend::BeginPicture(Color background, bool isFromKept) {
  _assets.FreeUnused();
  std::erase_if(_plainWhite, [](const auto& entry) { return !Trackable::IsAlive(entry.first); });
  _picture.Begin(Display::Width(), Display::Height(), QualitySettings::SampleCount());
  const bool isRestored = isFromKept && _picture.Restore();
  // A restored picture keeps its colours and loses only its depth. If Restore fails, the
  // background is used as for a new picture and the result is false.
  Clear(Display::Area(), isRestored ? std::nullopt : std::optional(background));
  return isRestored;
}

void GlBackend::Draw(const DrawList& list, const Camera* camera) {
  View view{Display::Area(), {}, {}};
  if (camera) {
    view = {camera->PixelRect(), camera->WorldToClip(), camera->Owner().Position()};
    // SetLight picks from the lights gathered here, so this comes before the items.
    _lighting.Gather(*camera);
    ClearFor(*camera);
  }
  // Replaces the batch buffers that the items' index ranges refer to, so lists are uploaded and
  // drawn one at a time.
  _assets.UploadBatches(list);
  for (const DrawItem& item : list.Items()) DrawItemIn(view, item);
}

void GlBackend::FinishPicture() { _assets.FinishPicture(); }

void GlBackend::ShowPicture() {
  _picture.CopyToWindow();
  _window.SwapBuffers(std::max(0, QualitySettings::VSyncCount()));
  LimitQueuedFrames();
}

void GlBackend::DrawItemIn(const View& view, const DrawItem& item) {
  const DrawItem::State& state = item.state;
  const bool isInPixels = state.stage == Stage::SCREEN;
  // ScreenToClip spans the whole display, so the viewport must too; the scissor still cuts the
  // item to the view's area.
  const Rect viewport = isInPixels ? Display::Area() : view.area;
  SetArea(glViewport, viewport.Min(), viewport.Max());
  Scissor(view.area, state.scissor.value_or(view.area));
  SetRasterState(state);

  const GlProgram::Uniforms& uniforms = UseProgramFor(item);
  Set(uniforms.toClip, isInPixels                  ? ScreenToClip()
                       : state.stage == Stage::SKY ? SkyToClip(view.worldToClip, view.eye)
                                                   : view.worldToClip * state.toWorld);
  Set(uniforms.toWorld, state.toWorld);
  Set(uniforms.eye, view.eye);
  Set(uniforms.color, state.blend == BlendMode::OPAQUE ? state.color.WithAlpha(1).ToVector() : state.color.ToVector());
  Set(uniforms.glow, glm::clamp(Vector3(state.glow.ToVector()), 0.0f, 1.0f));
  Set(uniforms.fog, FogFor(state));
  Set(uniforms.textureOffset, state.textureOffset);
  if (state.isLit) SetLight(uniforms, item);

  state.mesh ? _assets.Bind(*state.mesh) : _assets.BindBatches();
  // With an index buffer bound, the last argument is an offset in bytes: first index 6 gives 24.
  glDrawElements(state.isLines ? GL_LINES : GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(item.firstIndex * sizeof(uint32_t)));
}

// The features form a bit set that is also the key of the program, which is built the first time
// that set is needed. An item with both tilesAtlas and a texture must have a mesh, as the mesh's
// colours are read without a check.
const GlProgram::Uniforms& GlBackend::UseProgramFor(const DrawItem& item) {
  const DrawItem::State& state = item.state;
  int features = 0;
  if (state.isLit) features |= GlProgram::LIT | (state.isDoubleSided ? GlProgram::LIT_BEHIND : 0);
  // An atlas shader that was given one plain texture has meshes without areas.
  if (state.tilesAtlas && state.texture && !state.mesh->Data().colors.empty()) features |= GlProgram::TILES_ATLAS;
  // A batch has neither glow nor fog, so a white picture, such as that of a shade over the whole screen, would be
  // sampled in every pixel only to multiply by one.
  const Texture* texture = state.texture.get();
  if (texture && !state.mesh && IsPlainWhite(*texture)) texture = nullptr;
  if (texture || state.lightmap) {
    features |= GlProgram::TEXTURED;
    _assets.Bind(texture, GlProgram::MAIN_UNIT, item.texelsPerPixel);
  }
  if (state.lightmap) {
    features |= GlProgram::LIGHTMAPPED;
    _assets.Bind(state.lightmap.get(), GlProgram::LIGHTMAP_UNIT);
  }
  std::optional<GlProgram>& program = _programs[features];
  if (!program) program.emplace(features);
  return program->Use();
}

bool GlBackend::IsPlainWhite(const Texture& texture) {
  constexpr int MOST_PIXELS = 64 * 64;  // a plain picture need not be large, and a large one is not unpacked for this
  if (texture.Width() * texture.Height() > MOST_PIXELS) return false;
  auto [place, isNew] = _plainWhite.try_emplace(texture.Id());
  PlainWhite& known = place->second;
  // The answer holds for one revision of the texture; after a change the pixels are looked at
  // again.
  if (isNew || known.revision != texture.Revision()) {
    const std::vector<Pixel> pixels = texture.CopyPixels();
    known = {texture.Revision(), std::ranges::all_of(pixels, [](Pixel pixel) {
               return pixel == Pixel{255, 255, 255, 255};
             })};
  }
  return known.isWhite;
}

void GlBackend::SetLight(const GlProgram::Uniforms& uniforms, const DrawItem& item) const {
  const Environment& environment = Environment::Current();
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale: with (2,
  // 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), while the slope (1, -1, 0) becomes (2, -1,
  // 0).
  Set(uniforms.normalToWorld, glm::transpose(glm::inverse(glm::mat3(item.state.toWorld))));
  Set(uniforms.skyLight, Srgb::ToLinear(item.state.probeLight.value_or(environment.skyLight)));
  Set(uniforms.groundLight, Srgb::ToLinear(item.state.probeLight.value_or(environment.groundLight)));
  Set(uniforms.rimLight, environment.rimLight);

  const Lighting::Selection lights = _lighting.For(item.state.layer, item.bounds);
  glUniform1i(uniforms.lightCount, lights.count);
  glUniform4fv(uniforms.lightPlaces, lights.count, glm::value_ptr(lights.places[0]));
  glUniform3fv(uniforms.lightAmounts, lights.count, glm::value_ptr(lights.amounts[0]));
}

// An offscreen window never waits for a display, so some limit is needed even when none is asked for.
void GlBackend::LimitQueuedFrames() {
  constexpr size_t USUAL_LIMIT = 2;
  constexpr GLuint64 ONE_SECOND = 1'000'000'000;
  const size_t limit = QualitySettings::MaxQueuedFrames() > 0 ? QualitySettings::MaxQueuedFrames() : USUAL_LIMIT;
  _queuedFrames.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  // The oldest fence is at the front: with a limit of 2, pushing a third waits for the first. The
  // flush bit makes sure that the fence is sent to the device, or it might never signal. After a
  // second the wait is given up and the fence dropped all the same, so a stalled device delays the
  // run but doesn't block it for good.
  while (_queuedFrames.size() > limit) {
    glClientWaitSync(_queuedFrames.front(), GL_SYNC_FLUSH_COMMANDS_BIT, ONE_SECOND);
    glDeleteSync(_queuedFrames.front());
    _queuedFrames.erase(_queuedFrames.begin());
  }
}
