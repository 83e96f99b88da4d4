/*
 * Copies JSON values into C++ objects through their reflected types. Read picks the way by the
 * target's kind: plain values are converted directly, while records, lists and optionals come back
 * to Read for what they hold. References are resolved by the finder given at construction or
 * through templates, and assets are loaded by name or built in place. A value that does not fit
 * raises an error at its node's place. A missing asset or model is logged instead, and a missing
 * model also sets a flag that quietens later complaints about dangling references.
 */
#include "platform/content/field_reader.h"

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/type_name.h"
#include "platform/content/resources.h"
#include "platform/geometry/color.h"
#include "platform/geometry/numbers.h"
#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"
#include "platform/text/text.h"

namespace {

// Any template or scene may reach into a model, so one that is missing excuses dangling paths for the whole run.
RunLocal<bool> isModelMissing;

template <int N>
Math::Vector<N> ReadFloats(const DocumentNode& node) {
  const std::vector<DocumentNode> numbers = node.Elements();
  if (numbers.size() != N) node.Fail(Format("expected {} numbers", N));
  Math::Vector<N> floats;
  for (int i = 0; i < N; ++i) floats[i] = static_cast<float>(numbers[i].Number());
  return floats;
}

Color ReadColor(const DocumentNode& node) {
  if (node->is_string()) {
    const std::optional<Color> color = Color::Parse(node.String());
    if (!color) node.Fail("expected a colour such as \"#F48FB1\"");
    return *color;
  }
  // Three numbers make an opaque colour. A lone number goes to the four-number form and fails
  // there, being no list.
  const Vector4 c = node->size() == 3 ? Vector4(ReadFloats<3>(node), 1) : ReadFloats<4>(node);
  return {c.r, c.g, c.b, c.a};
}

// A lone number or truth value fills all four places, and shorter lists are padded from (0, 0, 0,
// 1). So 2 gives (2, 2, 2, 2), and [2, 3] gives (2, 3, 0, 1) with the count 2 beside it.
Numbers ReadNumbers(const DocumentNode& node) {
  if (node->is_string()) return {ReadColor(node).ToVector(), 4};
  if (node->is_boolean()) return {Vector4(node.Bool())};
  if (!node->is_array()) return {Vector4(static_cast<float>(node.Number()))};
  if (node->size() == 2) return {Vector4(ReadFloats<2>(node), 0, 1), 2};
  if (node->size() == 3) return {Vector4(ReadFloats<3>(node), 1), 3};
  return {ReadFloats<4>(node), 4};
}

Rect ReadRect(const DocumentNode& node) {
  const Vector4 numbers = ReadFloats<4>(node);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Bounds ReadBounds(const DocumentNode& node) {
  node.AllowOnly({"center", "size"});
  const auto center = node.Member("center"), size = node.Member("size");
  // The document gives the full size, and Bounds is built from half of it: a size of [2, 4, 6]
  // becomes (1, 2, 3).
  return {center ? ReadFloats<3>(*center) : Math::ZERO, size ? ReadFloats<3>(*size) / 2.0f : Math::ZERO};
}

LayerMask ReadLayerMask(const DocumentNode& node) {
  if (node->is_string() && node.String() == "all") return LayerMask::All();
  LayerMask mask;
  // A text other than "all" fails in Elements, so even a single layer is written as a list.
  for (const DocumentNode& layer : node.Elements()) mask = mask | LayerMask::Of(FieldReader::ReadLayer(layer));
  return mask;
}

void ReadPlain(const DocumentNode& node, const Value& target) {
  // A null pointer means that the target has another type, so the chain below stops at the type
  // that fits. The value is read before it is stored, so a failed read leaves the target as it
  // was.
  const auto as = [&]<class T>(T* value, auto read) {
    if (value) *value = static_cast<T>(std::invoke(read, node));
    return value != nullptr;
  };
  const bool isKnown =
      as(target.As<bool>(), &DocumentNode::Bool) || as(target.As<float>(), &DocumentNode::Number) ||
      as(target.As<double>(), &DocumentNode::Number) || as(target.As<std::string>(), &DocumentNode::String) ||
      as(target.As<Vector2>(), ReadFloats<2>) || as(target.As<Vector3>(), ReadFloats<3>) ||
      as(target.As<Vector4>(), ReadFloats<4>) || as(target.As<Color>(), ReadColor) || as(target.As<Rect>(), ReadRect) ||
      as(target.As<Bounds>(), ReadBounds) || as(target.As<LayerMask>(), ReadLayerMask) ||
      as(target.As<Numbers>(), ReadNumbers) ||
      as(target.As<Quaternion>(), [](const DocumentNode& angles) { return Math::Euler(ReadFloats<3>(angles)); });
  if (!isKnown) node.Fail(Format("a {} cannot be written in a scene", target.GetType()->name));
}

int64_t ReadEnumerator(const DocumentNode& node, const Type& type) {
  for (const Enumerator& member : type.enumerators) {
    if (member.name == node.String()) return member.value;
  }
  node.Fail(Format("{} has no member \"{}\"", type.name, node.String()));
}

Value FindField(const Value& object, std::string_view key) {
  // The search goes from the object's own class up through its bases, so a subclass's field hides
  // one of the same name in a base. The field is then taken from the part of the object that
  // declares it.
  for (Value owner = object; owner; owner = owner.AsBase()) {
    for (const Field& field : owner.GetType()->fields) {
      if (field.AnswersTo(key)) return field.In(owner);
    }
  }
  return {};
}

const Type& FindType(const DocumentNode& node, std::string_view name) {
  const Type* type = Types::Find(name);
  if (!type) node.Fail(Format("unknown type \"{}\"", name));
  return *type;
}

}  // namespace

ComponentKey ComponentKey::Parse(const DocumentNode& node, std::string_view text) {
  const std::vector<std::string> pieces = Text::Split(text, '#');
  // "Collider" means the first and "Collider#2" the second. What is no number turns into 0 and
  // fails with the other bad ordinals.
  const int ordinal = pieces.size() == 1 ? 1 : Text::ParseInt(pieces[1]).value_or(0);
  if (ordinal < 1 || pieces.size() > 2) node.Fail("expected a number from 1 after \"#\"");
  return {&FindType(node, pieces[0]), ordinal};
}

Component* ComponentKey::FindOn(const SceneObject& object) const {
  int seen = 0;
  for (const auto& component : object.Components()) {
    const Component& candidate = *component;
    // The class must match exactly; a subclass does not count. The counter goes up on a match
    // alone, so among components A, B, A the key "A#2" finds the third.
    if (typeid(candidate) == *type->id && ++seen == ordinal) return component.get();
  }
  return nullptr;
}

Vector3 FieldReader::ReadVector3(const DocumentNode& node) { return ReadFloats<3>(node); }

int FieldReader::ReadLayer(const DocumentNode& node) {
  const int64_t layer = node->is_string() ? Layers::Find(node.String()) : node.Integer();
  if (layer < 0 || layer >= Layers::COUNT) node.Fail(Format("unknown layer {}", node->dump()));
  return static_cast<int>(layer);
}

void FieldReader::Read(const DocumentNode& node, const Value& target) const {
  const Type& type = *target.GetType();
  switch (type.kind) {
    case TypeKind::PLAIN: return ReadPlain(node, target);
    case TypeKind::CLASS: return node->is_object() ? ReadFields(node, target, "") : ReadFieldsInOrder(node, target);
    case TypeKind::REFERENCE: return ReadReference(node, target);
    case TypeKind::ASSET: return ReadAssetField(node, target);
    case TypeKind::INTEGER:
    case TypeKind::ENUM:
      if (type.setInteger(target.Data(), type.kind == TypeKind::ENUM ? ReadEnumerator(node, type) : node.Integer()))
        return;
      node.Fail("the number is out of range");
    case TypeKind::OPTIONAL:
      type.resize(target.Data(), node->is_null() ? 0 : 1);
      if (!node->is_null()) Read(node, target.Element(0));
      return;
    case TypeKind::LIST:
      const std::vector<DocumentNode> elements = node.Elements();
      // Emptied first, so that the new elements start fresh. Otherwise the first record of a
      // default list would keep whatever values the document leaves out.
      type.resize(target.Data(), 0);
      type.resize(target.Data(), elements.size());
      for (size_t i = 0; i < elements.size(); ++i) Read(elements[i], target.Element(i));
  }
}

// Fields that the document leaves out keep the value they have, unlike in ReadFieldsInOrder.
void FieldReader::ReadFields(const DocumentNode& node, const Value& target, std::string_view ownKey) const {
  for (const auto& [key, value] : node.Members()) {
    if (key == ownKey) continue;
    const Value field = FindField(target, key);
    if (!field) value.Fail(Format("{} has no such field", target.GetType()->name));
    Read(value, field);
  }
}

void FieldReader::ReadFieldsInOrder(const DocumentNode& node, const Value& target) const {
  const std::vector<Field>& fields = target.GetType()->fields;
  const std::vector<DocumentNode> values = node->is_array() ? node.Elements() : std::vector{node};
  // This also stops a lone value for a record without fields, for which fields[0] below would not
  // exist.
  if (values.size() > fields.size()) node.Fail(Format("expected at most {} values", fields.size()));
  // Of a record that holds itself, a lone value would be read without end.
  if (!node->is_array() && fields[0].type().kind != TypeKind::PLAIN) node.Fail("expected an object");
  // Starting from a new record gives the fields past the end of the list their defaults: [1, 2]
  // for three fields resets the third.
  target.Assign(target.GetType()->Create());
  for (size_t i = 0; i < values.size(); ++i) Read(values[i], fields[i].In(target));
}

void FieldReader::ReadReference(const DocumentNode& node, const Value& target) const {
  // Cleared first, so that null, or a dangling path that is excused, leaves no old target behind.
  target.Assign({});
  if (node->is_null()) return;
  const std::string_view text = node.String();
  // "Door/Handle:Collider#2" splits into the path "Door/Handle" and the component key
  // "Collider#2". Without a colon the path is the whole text.
  const std::string_view path = text.substr(0, text.find(':'));
  const bool isTemplate = path.starts_with('@');
  SceneObject* object = isTemplate ? ReadTemplate(node, path.substr(1)) : _findObject(path);
  if (!object) return ReportDangling(node, path);

  const Type& type = *target.GetType();
  // A candidate that the field cannot hold is refused. Without a component key the object itself
  // is tried, then its components in order, and the first that fits is taken.
  const auto accepts = [&](Trackable* candidate) { return candidate && type.setTarget(target.Data(), candidate); };
  if (path.size() < text.size()) {
    if (accepts(ComponentKey::Parse(node, text.substr(path.size() + 1)).FindOn(*object))) return;
  } else if (accepts(object) || std::ranges::any_of(object->Components(), accepts, &std::unique_ptr<Component>::get)) {
    return;
  }
  if (!*isModelMissing) node.Fail(Format("there is no {} at \"{}\"", FullTypeName(*type.target), text));
}

void FieldReader::ReadAssetField(const DocumentNode& node, const Value& target) const {
  const Type& type = *target.GetType();
  std::shared_ptr<Asset> asset;
  if (node->is_object()) {
    asset = ReadNewAsset(node, *type.target);
  } else if (!node->is_null()) {
    asset = Resources::LoadAsset(*type.target, node.String());
    // The field is still set below, to null, and reading goes on.
    if (!asset) LogMissing(node, node.String());
  }
  if (!type.setAsset(target.Data(), asset)) node.Fail(Format("expected a {}", FullTypeName(*type.target)));
}

std::shared_ptr<Asset> FieldReader::ReadNewAsset(const DocumentNode& node, const std::type_info& defaultType) const {
  const std::optional<DocumentNode> typeName = node.Member("type");
  // Without a "type" key, the asset type that the field asks for is built.
  const Type& type = FindType(node, typeName ? typeName->String() : FullTypeName(defaultType));
  const std::shared_ptr<Trackable> created = type.createObject ? type.createObject() : nullptr;
  const auto asset = std::dynamic_pointer_cast<Asset>(created);
  if (!asset) node.Fail(Format("{} is not an asset that can be written out", type.name));
  ReadFields(node, Value::ViewObject(*asset), "type");
  return asset;
}

SceneObject* FieldReader::ReadTemplate(const DocumentNode& node, std::string_view name) const {
  if (const Handle<SceneObject> found = Resources::LoadTemplate(name)) return found.Get();
  // A template outside a model has to load, so its loss is an error. For a model the flag is set
  // before null goes back, which keeps ReportDangling quiet when ReadReference calls it.
  if (!Resources::IsInModel(name)) node.Fail(Format("cannot load the template \"{}\"", name));
  LogMissing(node, name);
  *isModelMissing = true;
  return nullptr;
}

void FieldReader::ReportDangling(const DocumentNode& node, std::string_view path) const {
  if (!*isModelMissing) node.Fail(Format("there is no object at \"{}\"", path));
}

void FieldReader::LogMissing(const DocumentNode& node, std::string_view name) const {
  Log::Error(Format("{}: at {}: going on without \"{}\", which cannot be loaded", _filePath, node.Place(), name));
}
