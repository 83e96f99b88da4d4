/*
 * Flattens the hierarchies below all running roots into one list in drawing order. GatherBelow
 * walks down from each root and passes on a Look that collects depth, tint, shrinking and
 * clipping. Drawing reads the sorted list forwards and touch reads it backwards, so what is seen
 * on top is also what is hit first.
 */
#include "platform/ui/widget_stack.h"

#include <algorithm>
#include <tuple>

#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_root.h"

namespace {

// Half a step of an 8-bit channel; anything less rounds to nothing.
constexpr float LEAST_VISIBLE_ALPHA = 0.5f / 255;

Matrix4 ScalingAbout(Vector3 point, float scale) {
  // Leaves the point itself in place: about x = 10 with a scale of 0.9 the offset is 1, so 10
  // stays 10 and 20 becomes 19.
  return Math::ComposeMatrix(point * (1 - scale), Math::IDENTITY, Vector3(scale));
}

}  // namespace

WidgetStack& WidgetStack::Current() {
  static RunLocal<WidgetStack> stack;
  return *stack;
}

std::span<const WidgetStack::Entry> WidgetStack::Gather() {
  _entries.clear();
  for (WidgetRoot* root : WidgetRoot::Running()) {
    Look look;
    look.root = root;
    GatherBelow(root->Owner(), look);
  }
  std::ranges::sort(_entries, {}, [](const Entry& entry) {
    // The order is unique to each entry, so equal depths keep the order of the hierarchy although
    // the sort is not stable.
    return std::tuple(entry.look.panelDepth, entry.widget->Depth(), entry.order);
  });
  return _entries;
}

Widget* WidgetStack::TopmostAt(Vector2 screenPoint) {
  const std::span<const Entry> entries = Gather();
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
    const bool isCutOff = entry.look.clip && !entry.look.clip->Contains(screenPoint);
    // Covers knows nothing of the dip, so a button that shrinks under a finger keeps its full
    // area.
    return !isCutOff && entry.widget->TakesTouches() && entry.widget->Covers(screenPoint);
  });
  return found == entries.rend() ? nullptr : found->widget;
}

// The look is a copy, so what one branch changes does not reach its siblings.
void WidgetStack::GatherBelow(SceneObject& object, Look look) {
  if (const auto panel = object.GetComponent<Panel>(); panel && panel->IsRunning()) {
    look.panelDepth = panel->Depth();
    look.tint.a *= panel->Alpha();
  }
  if (const auto button = object.GetComponent<Button>(); button && button->IsRunning()) {
    look.tint = look.tint * button->ShownTint();
    look.dip *= ScalingAbout(object.Position(), button->ShownScale());
  }
  const Handle<Widget> widget = object.GetComponent<Widget>();
  if (widget) look.tint.a *= widget->Alpha();
  // Drops the whole branch, which would inherit this alpha.
  if (look.tint.a < LEAST_VISIBLE_ALPHA) return;

  // Added before the clip below is set, so a window cuts off its children and not itself. A widget
  // that is not running is left out, but still passes on its alpha and clip.
  if (widget && widget->IsRunning()) _entries.push_back({widget.Get(), look, _entries.size()});
  if (widget && object.GetComponent<ScrollView>()) {
    // A scroll view inside another shows only where both windows overlap.
    look.clip = widget->ScreenRect().Intersection(look.clip.value_or(widget->ScreenRect()));
  }
  for (SceneObject* child : object.Children()) {
    // A nested root is gathered on its own, and would otherwise be listed twice.
    if (child->IsActive() && !child->GetComponent<WidgetRoot>()) GatherBelow(*child, look);
  }
}
