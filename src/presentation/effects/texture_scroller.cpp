/*
 * Computes the offset from total game time, so no error builds up: speed 0.5 gives 1.5 after 3
 * seconds.
 */
#include "presentation/effects/texture_scroller.h"

#include "platform/render/renderer.h"
#include "platform/time/time.h"

void TextureScroller::Tick() {
  if (const Handle<Renderer> renderer = GetComponent<Renderer>()) {
    renderer->OwnMaterial()->SetMainTextureOffset(scrollSpeed * Time::Now());
  }
}
