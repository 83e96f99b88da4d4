/*
 * Turns the state of a finished or running game into text that can be compared or digested. Each
 * of the reading methods clears and refills its own part, and Text joins these parts with the
 * counts, so they have to be read before it is called. The scene is walked from its roots down
 * through objects, components and reflected fields, where AppendFields and AppendValue call each
 * other for nested values. Things that are referred to are named by path, class or asset name and
 * not entered.
 */
#include "play_record.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/type_name.h"
#include "platform/content/asset.h"
#include "platform/geometry/color.h"
#include "platform/geometry/numbers.h"
#include "platform/geometry/shapes.h"
#include "platform/reflect/type.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

// A record that holds itself through a pointer would otherwise go on for ever.
constexpr int DEEPEST = 12;

// Floats are written in full, so that the smallest difference shows.
template <class... Float>
std::string Floats(Float... numbers) {
  // Each number is followed by a space, and the last space then becomes the closing bracket: 1.5
  // and 0.25 give "(1.5 0.25)". It needs at least one number, or the opening bracket would be
  // overwritten.
  std::string text = "(";
  ((text += fmt::format("{} ", numbers)), ...);
  text.back() = ')';
  return text;
}

// By where it is, never by its address.
std::string Identify(const Trackable* target) {
  // A component is told by its owner's path and its own class, so two of the same class on one
  // object read alike.
  if (!target) return "none";
  if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
  if (const auto* component = dynamic_cast<const Component*>(target)) {
    return fmt::format("{}:{}", component->Owner().Path(), FullTypeName(typeid(*component)));
  }
  if (const auto* asset = dynamic_cast<const Asset*>(target)) return fmt::format("asset {:?}", asset->Name());
  return target->ToString();
}

// Tries one type after another and stops at the first that the value holds. When none fits it
// returns false and leaves the text as it was, so that the caller can write something else.
// Strings are quoted and escaped, so a line break inside one doesn't break the record's lines.
bool AppendPlain(std::string& text, const Value& value) {
  const auto as = [&]<class T>(const T* found, auto write) {
    if (found) text += write(*found);
    return found != nullptr;
  };
  return as(value.As<bool>(), [](bool on) { return std::string(on ? "True" : "False"); }) ||
         as(value.As<float>(), [](float number) { return fmt::format("{}", number); }) ||
         as(value.As<double>(), [](double number) { return fmt::format("{}", number); }) ||
         as(value.As<std::string>(), [](const std::string& string) { return fmt::format("{:?}", string); }) ||
         as(value.As<Vector2>(), [](Vector2 v) { return Floats(v.x, v.y); }) ||
         as(value.As<Vector3>(), [](Vector3 v) { return Floats(v.x, v.y, v.z); }) ||
         as(value.As<Vector4>(), [](Vector4 v) { return Floats(v.x, v.y, v.z, v.w); }) ||
         as(value.As<Quaternion>(), [](Quaternion q) { return Floats(q.w, q.x, q.y, q.z); }) ||
         as(value.As<Color>(), [](Color c) { return Floats(c.r, c.g, c.b, c.a); }) ||
         as(value.As<Rect>(), [](Rect r) { return Floats(r.x, r.y, r.width, r.height); }) ||
         as(value.As<Bounds>(),
            [](const Bounds& b) {
              return Floats(b.center.x, b.center.y, b.center.z, b.extents.x, b.extents.y, b.extents.z);
            }) ||
         as(value.As<LayerMask>(), [](LayerMask mask) { return fmt::format("{:#x}", mask.bits); }) ||
         as(value.As<Numbers>(), [](const Numbers& n) {
           return fmt::format("{}{}", n.count, Floats(n.values.x, n.values.y, n.values.z, n.values.w));
         });
}

void AppendValue(std::string& text, const Value& value, int depth);

// The fields of the class and of each base, from the most derived one down.
void AppendFields(std::string& text, const Value& object, int depth) {
  text += '{';
  // Kept outside the loop over the classes, so that the commas run on from a class to its base: a
  // field b and an inherited a give "{b=1, a=2}".
  bool isFirst = true;
  for (Value level = object; level; level = level.AsBase()) {
    for (const Field& field : level.GetType()->fields) {
      text += isFirst ? "" : ", ";
      isFirst = false;
      text += field.name;
      text += '=';
      AppendValue(text, field.In(level), depth + 1);
    }
  }
  text += '}';
}

void AppendValue(std::string& text, const Value& value, int depth) {
  const Type& type = *value.GetType();
  // A component's own fields come in at depth 1, so twelve levels are written and the thirteenth
  // becomes dots. Only lists, optionals and classes go deeper; references and assets end at their
  // name, so objects that refer to each other cause no endless walk.
  if (depth > DEEPEST) {
    text += "...";
    return;
  }
  switch (type.kind) {
    case TypeKind::INTEGER: text += fmt::format("{}", type.getInteger(value.Data())); return;
    case TypeKind::ENUM: {
      const int64_t number = type.getInteger(value.Data());
      // A number without an enumerator, such as a combination of flags, is written as it is.
      const auto named = std::ranges::find(type.enumerators, number, &Enumerator::value);
      text += named == type.enumerators.end() ? fmt::format("{}", number) : std::string(named->name);
      return;
    }
    case TypeKind::LIST:
    // An optional is written like a list, so an empty one reads "[]".
    case TypeKind::OPTIONAL:
      text += '[';
      for (size_t i = 0; i < type.count(value.Data()); ++i) {
        if (i > 0) text += ", ";
        AppendValue(text, value.Element(i), depth + 1);
      }
      text += ']';
      return;
    case TypeKind::REFERENCE: text += Identify(type.getTarget(value.Data())); return;
    case TypeKind::ASSET: text += Identify(type.getAsset(value.Data()).get()); return;
    case TypeKind::CLASS: AppendFields(text, value, depth); return;
    case TypeKind::PLAIN:
      // A plain type that AppendPlain doesn't know leaves only its name, so a change of its value
      // doesn't show in the record.
      if (!AppendPlain(text, value)) text += type.name;
      return;
  }
}

// Writes one line for the object, an indented one for each component, and then the children in the
// same way. The order of components and children is kept, so a different order gives a different
// text.
void AppendObject(std::string& text, const SceneObject& object) {
  const auto on = [](bool isOn) { return isOn ? "True" : "False"; };
  text += fmt::format(
      "{} active={} layer={} tag={:?} position={} rotation={} scale={}\n", object.Path(), on(object.IsActiveSelf()),
      object.Layer(), object.Tag(),
      Floats(object.LocalPosition().x, object.LocalPosition().y, object.LocalPosition().z),
      Floats(object.LocalRotation().w, object.LocalRotation().x, object.LocalRotation().y, object.LocalRotation().z),
      Floats(object.LocalScale().x, object.LocalScale().y, object.LocalScale().z));
  for (const std::unique_ptr<Component>& component : object.Components()) {
    // Through this reference typeid finds the actual class of the component, not the base class.
    const Component& recorded = *component;
    text += fmt::format("  {} enabled={} ", FullTypeName(typeid(recorded)), on(component->IsEnabled()));
    // Without a view of its fields, a component still has its line with its class and whether it
    // is enabled.
    const Value fields = Value::ViewObject(*component);
    if (fields) AppendFields(text, fields, 0);
    text += '\n';
  }
  for (const SceneObject* child : object.Children()) AppendObject(text, *child);
}

}  // namespace

void PlayRecord::ReadScene() {
  scene.clear();
  for (const SceneObject* root : Scene::Roots()) AppendObject(scene, *root);
}

void PlayRecord::ReadStickers() {
  stickers.clear();
  // Without a manager the list stays empty, which reads the same as no sticker unlocked.
  if (!StickerbookManager::_pExists()) return;
  const auto& book = *StickerbookManager::_pInstance();
  for (const Enumerator& item : Enums::Members<Unlockables>()) {
    // The space goes before each name, since Text puts the list straight after the colon.
    if (book.IsUnlocked(static_cast<Unlockables>(item.value))) stickers += fmt::format(" {}", item.name);
  }
}

void PlayRecord::ReadPreferences(const std::string& writableFolder) {
  preferences.clear();
  PreferencesFile file(writableFolder + "/" + Preferences::FILE_NAME);
  for (const auto& [key, stored] : file.Load()) {
    // The value is made into text first and then quoted, whatever its type, so a stored number 3
    // and a stored string "3" both read as "3".
    std::visit([&](const auto& value) { preferences += fmt::format("{:?} = {:?}\n", key, fmt::format("{}", value)); },
               stored);
  }
}

std::string PlayRecord::Text() const {
  // Each preference already ends its own line, so the break after them leaves an empty line before
  // the scene.
  return fmt::format("frames: {}\ngestures: {}\nrestarts: {}\nrounds: {}\nstickers:{}\n\nPreferences\n{}\nScene\n{}",
                     frames, gestures, restarts, rounds, stickers, preferences, scene);
}

uint64_t PlayRecord::Digest(std::string_view text) {
  uint64_t digest = 0xcbf29ce484222325;  // FNV-1a
  // The cast matters where char is signed: a byte from 0x80 up would otherwise be widened with
  // ones and alter the upper bits too. The product wraps round at 64 bits, as unsigned numbers do,
  // and an empty text gives the starting value.
  for (const char byte : text) digest = (digest ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  return digest;
}
