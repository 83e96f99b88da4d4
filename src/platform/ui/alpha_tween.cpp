/*
 * Maps the blend to an alpha between two ends; the early return leaves the Panel alone when a
 * Widget takes it.
 */
#include "platform/ui/alpha_tween.h"

#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

void AlphaTween::Apply(float blend) {
  const float alpha = Math::Lerp(_from, _to, blend);
  if (const auto widget = GetComponent<Widget>()) return widget->SetAlpha(alpha);
  if (const auto panel = GetComponent<Panel>()) panel->SetAlpha(alpha);
}
