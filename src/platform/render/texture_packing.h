#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/geometry/shapes.h"

class Texture;

// Copies the textures into the atlas, `padding` pixels apart, and answers where each went, in texture coordinates.
// The atlas becomes the smallest square that holds them, of at most `largestSide` pixels; where that is too small
// they are all halved until they fit. Raises an Error when even single pixels would not.
std::vector<Rect> PackTextures(Texture& atlas, std::span<const std::shared_ptr<Texture>> textures, int padding,
                               int largestSide);
