/*
 * Connects the user interface to the engine: it registers the component types and the font format,
 * and adds a device that runs the UI's work at two points of the frame. Touches are routed after
 * the input, and the immediate-mode GUI runs before the drawing.
 */
#include "platform/ui/ui_types.h"

#include "platform/content/resources.h"
#include "platform/engine/engine.h"
#include "platform/font/font.h"
#include "platform/font/text_mesh.h"
#include "platform/gui/gui_state.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_object.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_root.h"

namespace {

class UiDevice : public Device {
 public:
  // At this point the input of the frame is in, so handlers act on it before anything is drawn.
  void AfterInput() override { PointerRouter::Current().Route(); }
  void BeforeDraw() override { GuiState::Current().RunFrame(); }
};

}  // namespace

void RegisterUiTypes() {
  Types::Register<Font, TextMesh, GuiSkin, WidgetRoot, Panel, Widget, Sprite, Label, Button, Anchor, DragObject,
                  ScrollView, PositionTween, AlphaTween>();
  // The font gets a string of its own, and so does not depend on how long the loaded bytes last.
  const auto decodeFont = [](std::string_view bytes) { return std::make_shared<Font>(std::string(bytes)); };
  Resources::AddAssetFormat(typeid(Font), {"fonts", {".ttf"}, decodeFont});
}

void AddUiDevice(Engine& engine) { engine.AddDevice(std::make_unique<UiDevice>()); }
