/*
 * Saves a collision tree as nested JSON and builds it again from such a document. Writing goes
 * down to the leaves, which hold collider ids obtained from the caller, and reading maps ids back
 * through the caller's lookup. Reading starts from the node's present state: a bound or split
 * value that the document lacks stays as it was, while the collider lists are built anew. A
 * partitioned node is written without a list and gets one on reading by gathering those of its
 * children.
 */
#include "core/data/file_helper.h"
#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "physics/collision/collision_tree_node_2d.h"
#include "platform/base/log.h"
#include "platform/content/text_resource.h"

namespace VeltoPhysics {
namespace {

// Whatever is not an object has no members.
JsonNode Member(const JsonNode& json, const std::string& key) {
  return json.Is(JsonType::Object) ? json.Find(key) : nullptr;
}

float ReadFloat(const JsonNode& json, const std::string& key, float current) {
  const JsonNode number = Member(json, key);
  // A whole number may stand in the document as an integer, so both kinds are accepted. Anything
  // else, a missing key included, keeps the current value.
  if (number.Is(JsonType::Double)) return static_cast<float>(number.AsDouble());
  if (number.Is(JsonType::Int)) return static_cast<float>(number.AsInt());
  return current;
}

}  // namespace

void CollisionTreeNode2d::WriteToFile(const std::filesystem::path& filePath,
                                      const GetColliderIdFn& fnGetColliderId) const {
  FileHelper::WriteTextFile(filePath, Extensions::PrettyPrint(ToJson(fnGetColliderId)));
}

JsonNode CollisionTreeNode2d::ToJson(const GetColliderIdFn& fnGetColliderId) const {
  const JsonNode json = JsonNode::NewObject();
  json.Set<double>("boundsMinX", _bounds.Min().x);
  json.Set<double>("boundsMinY", _bounds.Min().y);
  json.Set<double>("boundsMaxX", _bounds.Max().x);
  json.Set<double>("boundsMaxY", _bounds.Max().y);
  if (_isPartitioned()) {
    json.Set("isVerticalSplit", _isVerticalSplit);
    json.Set<double>("splitPosition", _position);
    json.Set("behind", _behind->ToJson(fnGetColliderId));
    json.Set("infront", _infront->ToJson(fnGetColliderId));
    return json;
  }
  const JsonNode ids = JsonNode::NewArray();
  for (const ColliderPtr& collider : OwnColliders()) {
    // A collider whose id comes back empty is left out, so reading the document will not bring it
    // back.
    if (std::string id = fnGetColliderId(*collider); !id.empty()) ids.Add(std::move(id));
  }
  json.Set("colliders", ids);
  return json;
}

bool CollisionTreeNode2d::ReadFromFile(const TextResource* jsonFile, const GetColliderFn& fnGetCollider) {
  // A null file counts as success and changes nothing.
  if (!jsonFile) return true;
  JsonNode json;
  // The document is loaded completely before the tree is touched, so one that fails to load leaves
  // the tree as it was.
  if (!Guarded(jsonFile, [&] { json = Extensions::LoadJson(jsonFile->Contents()); })) return false;
  _ReadJson(json, fnGetCollider);
  return true;
}

void CollisionTreeNode2d::_ReadJson(const JsonNode& json, const GetColliderFn& fnGetCollider) {
  _bounds = {{ReadFloat(json, "boundsMinX", _bounds.Min().x), ReadFloat(json, "boundsMinY", _bounds.Min().y)},
             {ReadFloat(json, "boundsMaxX", _bounds.Max().x), ReadFloat(json, "boundsMaxY", _bounds.Max().y)}};
  if (const JsonNode flag = Member(json, "isVerticalSplit"); flag.Is(JsonType::Boolean)) {
    _isVerticalSplit = flag.AsBool();
  }
  _position = ReadFloat(json, "splitPosition", _position);

  const JsonNode ids = Member(json, "colliders");
  const JsonNode behind = Member(json, "behind");
  const JsonNode infront = Member(json, "infront");
  // Ids without children mark a leaf, whose old children are dropped below. With neither ids nor
  // children in the document, the old children stay and their lists are gathered.
  const bool isLeaf = ids && !behind && !infront;
  _colliders.emplace();
  for (const auto& [child, childJson] : {std::pair(&_behind, behind), std::pair(&_infront, infront)}) {
    if (isLeaf) child->reset();
    if (childJson) {
      *child = std::make_unique<CollisionTreeNode2d>();
      (*child)->_ReadJson(childJson, fnGetCollider);
    }
    // Has to follow the reading of the child, whose list is complete only then. If this node has
    // no ids, a behind child listing a and an infront child listing b give it both.
    if (*child && !ids) (*child)->MergeSubtreeInto(*this);
  }
  // A "colliders" value of another type leaves the list empty, as its presence has already kept
  // the children from being merged.
  if (ids.Is(JsonType::Array)) ReadColliders(ids, fnGetCollider);
}

// A child that the document left as it was may have handed its list down.
void CollisionTreeNode2d::MergeSubtreeInto(CollisionTreeNode2d& ancestor) const {
  // A node with a list answers for its whole subtree, so the walk goes no further down.
  if (_colliders) return ancestor.MergeColliders(*_colliders);
  if (!_isPartitioned()) return;
  _behind->MergeSubtreeInto(ancestor);
  _infront->MergeSubtreeInto(ancestor);
}

void CollisionTreeNode2d::ReadColliders(const JsonNode& ids, const GetColliderFn& fnGetCollider) {
  for (const JsonNode& element : ids.Elements()) {
    const std::string id = element ? element.ToString() : "";
    if (ColliderPtr collider = fnGetCollider(id)) {
      _colliders->Add(std::move(collider));
    } else {
      // An unknown id costs just that one collider; the rest of the list is still read.
      Log::Warning("Failed to get collider from id:" + id);
    }
  }
}

}  // namespace VeltoPhysics
