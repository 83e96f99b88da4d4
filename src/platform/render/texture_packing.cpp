/*
 * Packs textures into one square atlas by trying sizes until all of them fit, then copies each to
 * its place. Arrange only computes positions, so the atlas is left untouched until a fitting
 * arrangement is found, and also when none is.
 */
#include "platform/render/texture_packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "platform/base/error.h"
#include "platform/render/texture.h"

namespace {

using Textures = std::span<const std::shared_ptr<Texture>>;

// Each place includes the padding on its right and top, which may hang over the atlas's edge.
std::optional<std::vector<stbrp_rect>> Arrange(Textures textures, int padding, int side, int halvings) {
  std::vector<stbrp_rect> places(textures.size());
  for (size_t i = 0; i < textures.size(); ++i) {
    places[i].w = std::max(1, textures[i]->Width() >> halvings) + padding;
    places[i].h = std::max(1, textures[i]->Height() >> halvings) + padding;
  }
  // The padding of the last place in a row may lie outside: with side 64 and padding 2, a texture
  // 64 wide needs 66, which is just the room there is.
  const int room = side + padding;
  std::vector<stbrp_node> nodes(room);
  stbrp_context packer;
  stbrp_init_target(&packer, room, room, nodes.data(), room);
  if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) return std::nullopt;
  return places;
}

Rect Paste(Texture& atlas, const Texture& texture, const stbrp_rect& place, int padding) {
  const Vector2 corner(place.x, place.y), size(place.w - padding, place.h - padding);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Sampling at pixel centres copies an unhalved texture exactly. Halved from 4 to 2 pixels, x
      // = 0 samples u = 0.25 and blends pixels 0 and 1.
      atlas.SetPixel(place.x + x, place.y + y, texture.Sample((Vector2(x, y) + 0.5f) / size));
    }
  }
  return Rect::FromCorners(corner / atlas.Size(), (corner + size) / atlas.Size());
}

}  // namespace

std::vector<Rect> PackTextures(Texture& atlas, Textures textures, int padding, int largestSide) {
  // Enough to bring the longest side a Texture can have, 16384, down to one pixel.
  constexpr int MOST_HALVINGS = 14;
  padding = std::max(0, padding);
  for (int side = 1, halvings = 0; halvings <= MOST_HALVINGS;) {
    if (const auto places = Arrange(textures, padding, side, halvings)) {
      atlas.Reset(side, side);
      std::vector<Rect> areas;
      for (size_t i = 0; i < textures.size(); ++i) areas.push_back(Paste(atlas, *textures[i], (*places)[i], padding));
      return areas;
    }
    if (side < largestSide) {
      // The square grows before anything is halved. With a largest side of 100 it tries 1, 2, 4
      // and so on to 64, then 100.
      side = std::min(side * 2, largestSide);
    } else {
      ++halvings;
    }
  }
  throw Error("The textures do not fit into the atlas");
}
