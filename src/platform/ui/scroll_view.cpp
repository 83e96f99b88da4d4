/*
 * Moves the content by each drag, held so that it never leaves a gap at the window's edges.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/widget.h"

void ScrollView::OnDrag(Vector3 movement) {
  const Handle<Widget> window = GetComponent<Widget>();
  if (!window || !_content) return;

  const Vector2 least = window->LocalRect().Max() - _content->LocalRect().Max();
  const Vector2 most = window->LocalRect().Min() - _content->LocalRect().Min();
  const Vector3 step = Owner().InverseTransformVector(movement);
  Vector3 position = _content->Owner().LocalPosition();
  for (const int axis : {0, 1}) {
    // With a window from -100 to 100 and content from -300 to 300, the position may run from -200
    // to 200. Content no larger than the window has least >= most and stays put.
    if (least[axis] < most[axis]) position[axis] = Math::Clamp(position[axis] + step[axis], least[axis], most[axis]);
  }
  _content->Owner().SetLocalPosition(position);
}
