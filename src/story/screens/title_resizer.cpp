/*
 * Measures the label once, on the first frame, and fixes its width just when the text is too wide.
 */
#include "story/screens/title_resizer.h"

#include "platform/ui/label.h"

void TitleResizer::OnFirstFrame() {
  Label& label = *GetComponent<Label>();
  const bool fits = label.Width() <= _labelWidth;
  label.SetOverflow(fits ? Label::Overflow::RESIZE : Label::Overflow::SHRINK);
  if (!fits) label.SetWidth(_labelWidth);
}
