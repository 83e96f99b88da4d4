#pragma once

#include "story/interactives/interactive_drag_line.h"

class Fiddler;

// The fiddle. Bringing it to the fiddler counts as a tap on him.
class InteractiveDragFiddle : public InteractiveDragLine {
 protected:
  void OnDragStart(Vector2 point) override;
  void OnDragedToDestination() override;

 private:
  Handle<Fiddler> _theFiddler;

  VELTO_REFLECT(InteractiveDragFiddle, InteractiveDragLine, _theFiddler)
};
