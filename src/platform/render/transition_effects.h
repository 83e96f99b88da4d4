#pragma once

#include <memory>

#include "platform/geometry/shapes.h"

class DrawList;
class Texture;
struct TriangleBatch;

// One moment of clearing an old picture away from over a new one.
struct TransitionFrame {
  DrawList& list;
  TriangleBatch& batch;                    // only a place to work in
  std::shared_ptr<const Texture> picture;  // of the whole screen
  Rect area;                               // in screen pixels
  float progress = 0;                      // at 0 the old picture covers the area, and at 1 nothing is left
};

// Lifts it from the bottom right corner, like the page of a book.
void DrawPageCurl(const TransitionFrame& frame);

// Ripples it away from the middle outwards, through a pale mist.
void DrawDream(const TransitionFrame& frame);
