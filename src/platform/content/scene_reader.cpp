/*
 * Turns JSON documents into scene objects, templates and assets. ObjectBuilder works in two
 * passes: Build makes the objects and components and notes each component with its node, then
 * FillFields sets their fields, so that a path may lead to an object further down the document. A
 * template inside a document is copied in and then changed by the node that names it. A run-local
 * stack of unfinished templates catches one that contains itself.
 */
#include "platform/content/scene_reader.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/run_local.h"
#include "platform/base/scope_exit.h"
#include "platform/content/field_reader.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace SceneReader {
namespace {

// The templates that are being read, outermost first.
RunLocal<std::vector<const SceneObject*>> unfinishedTemplates;

// Builds the objects of one document, and then fills their fields, once every path has something to lead to.
class ObjectBuilder {
 public:
  // The lambda holds this builder's address, so a builder must not be copied or moved. FindObject
  // needs _referrer, which FillFields sets before it reads each component.
  ObjectBuilder(const std::string& path, SceneObject& top, bool isScene)
      : _fields(path, [this](std::string_view to) { return FindObject(to); }), _top(top), _isScene(isScene) {}

  void BuildChildren(const DocumentNode& list, SceneObject& parent) {
    for (const DocumentNode& node : list.Elements()) {
      SceneObject& child = World::Current().CreateOutside("", &parent);
      // The parent's layer is set before Build, so that the node's own "layer" or its template can
      // still replace it. The name is checked afterwards because a template may supply it.
      child.SetLayer(parent.Layer());
      Build(node, child);
      if (child.Name().empty()) node.Fail("an object needs a name");
    }
  }

  void Build(const DocumentNode& node, SceneObject& object) {
    if (const auto source = node.Member("template")) FillFromTemplate(*source, object);
    Apply(node, object);
  }

  void FillFields() {
    for (const auto& [node, component] : _unfilled) {
      _referrer = &component->Owner();
      if (const auto enabled = node.Member("enabled")) component->SetEnabled(enabled->Bool());
      _fields.ReadFields(node, component->Reflect(), "enabled");
    }
  }

 private:
  void FillFromTemplate(const DocumentNode& source, SceneObject& object) {
    SceneObject* original = _fields.ReadTemplate(source, source.String());
    // A root still on the stack is only half built, so copying it would go wrong. A null original
    // never matches, since the stack holds addresses of real roots; the object then just takes the
    // template's name and stays otherwise empty.
    if (std::ranges::count(*unfinishedTemplates, original)) source.Fail("a template cannot contain itself");
    if (object.Name().empty()) object.SetName(original ? original->Name() : source.String());
    if (!original) return;

    // Read before the copy, which may change it. With an inherited layer of 5, parts of the
    // template on layers 0 and 8 end on 5 and 8.
    const int inherited = object.Layer();
    CopyInto(*original, object);
    object.ForEachObject(Include::INACTIVE_TOO, [&](SceneObject& part) {
      if (part.Layer() == 0) part.SetLayer(inherited);
    });
  }

  void Apply(const DocumentNode& node, SceneObject& object) {
    node.AllowOnly({"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components",
                    "children", "overrides"});
    if (const auto name = node.Member("name")) object.SetName(name->String());
    if (const auto tag = node.Member("tag")) object.SetTag(tag->String());
    if (const auto active = node.Member("active")) object.SetActive(active->Bool());
    // This reaches the template's parts too, so it comes before the overrides, which can give one
    // part another layer, and before the children, which take theirs from this object.
    if (const auto layer = node.Member("layer")) {
      const int number = FieldReader::ReadLayer(*layer);
      object.ForEachObject(Include::INACTIVE_TOO, [&](SceneObject& part) { part.SetLayer(number); });
    }
    ApplyPose(node, object);
    if (const auto components = node.Member("components")) ApplyComponents(*components, object);
    if (const auto overrides = node.Member("overrides")) ApplyOverrides(*overrides, object);
    if (const auto children = node.Member("children")) BuildChildren(*children, object);
  }

  static void ApplyPose(const DocumentNode& node, SceneObject& object) {
    if (const auto position = node.Member("position")) object.SetLocalPosition(FieldReader::ReadVector3(*position));
    if (const auto rotation = node.Member("rotation")) object.SetLocalEulerAngles(FieldReader::ReadVector3(*rotation));
    if (const auto scale = node.Member("scale")) {
      // A lone number scales evenly: 2 gives 2 on all three axes.
      const bool isEven = (*scale)->is_number();
      object.SetLocalScale(isEven ? Vector3(static_cast<float>(scale->Number())) : FieldReader::ReadVector3(*scale));
    }
  }

  void ApplyComponents(const DocumentNode& components, SceneObject& object) {
    for (const auto& [text, node] : components.Members()) {
      const ComponentKey key = ComponentKey::Parse(node, text);
      try {
        // A component that came with the template is reused, and only the fields named here
        // change. Otherwise one is added, and the key must then find it: asking for a third of a
        // type when there is one adds a second, finds no third and fails.
        if (!key.FindOn(object)) object.AddComponent(*key.type);
      } catch (const Error& error) {
        node.Fail(error.what());
      }
      if (!key.FindOn(object)) node.Fail("the components of one type must be numbered in order");
      _unfilled.emplace_back(node, key.FindOn(object));
    }
  }

  void ApplyOverrides(const DocumentNode& overrides, SceneObject& object) {
    for (const auto& [path, node] : overrides.Members()) {
      if (node.Member("template")) node.Fail("an override cannot change the template");
      const Handle<SceneObject> part = object.Find(path);
      part ? Apply(node, *part) : _fields.ReportDangling(node, path);
    }
  }

  // "/" is the top, "/a/b" is searched from the top, and "a/b" from the object whose component is
  // being filled. In a scene the top is the holder, which SceneLoad destroys on waking, so a path
  // that leads to it gives null.
  SceneObject* FindObject(std::string_view path) {
    const bool isAbsolute = path.starts_with('/');
    SceneObject* found = (path == "/" ? _top : isAbsolute ? _top.Find(path.substr(1)) : _referrer->Find(path)).Get();
    if (!_isScene) return found;
    if (!found && isAbsolute) return Scene::FindObject(path).Get();  // in a scene that was loaded earlier
    return found == &_top ? nullptr : found;
  }

  FieldReader _fields;
  SceneObject& _top;
  bool _isScene;
  std::vector<std::pair<DocumentNode, Component*>> _unfilled;
  SceneObject* _referrer = nullptr;
};

}  // namespace

void ReadScene(const std::string& path, std::string_view text, SceneObject& holder) {
  const DocumentNode::Json json = DocumentNode::Parse(text);
  const DocumentNode document(json);
  document.AllowOnly({"objects"});
  ObjectBuilder builder(path, holder, /*isScene=*/true);
  if (const auto objects = document.Member("objects")) builder.BuildChildren(*objects, holder);
  // A fault here leaves the holder partly filled; SceneLoad::Read destroys it.
  builder.FillFields();
}

void ReadTemplate(const std::string& path, std::string_view text, SceneObject& root) {
  unfinishedTemplates->push_back(&root);
  // Pops the root on every way out, also when an Error is thrown, so that a failed template does
  // not stay on the stack and make later ones look circular.
  const ScopeExit finished([] { unfinishedTemplates->pop_back(); });
  try {
    const DocumentNode::Json json = DocumentNode::Parse(text);
    ObjectBuilder builder(path, root, /*isScene=*/false);
    builder.Build(DocumentNode(json), root);
    builder.FillFields();
  } catch (const Error&) {
    root.DestroyNow();
    throw;
  }
}

std::shared_ptr<Asset> ReadAsset(const std::string& path, std::string_view text, const std::type_info& type) {
  const DocumentNode::Json json = DocumentNode::Parse(text);
  // An asset has no objects around it, so each object path in it leads to null.
  return FieldReader(path, [](std::string_view) { return nullptr; }).ReadNewAsset(DocumentNode(json), type);
}

}  // namespace SceneReader
