/*
 * Parks new and returned objects by the same path, ReturnObject, which appends them to the queue
 * of their template name. GetObject takes from the front, after making an object if the queue is
 * empty.
 */
#include "presentation/pools/template_name_pool.h"

#include "platform/content/resources.h"
#include "platform/scene/scene.h"

Handle<PoolableObject> TemplateNamePool::GetObject(const std::string& resourceName, bool doActivate) {
  // A std::map does not move its entries, so this reference still holds after CreateAndPoolObject,
  // which fills the same queue through _pools.
  std::vector<Handle<PoolableObject>>& parked = _pools[resourceName];
  std::erase(parked, nullptr);
  if (parked.empty() && !CreateAndPoolObject(resourceName)) return nullptr;

  const Handle<PoolableObject> object = parked.front();
  parked.erase(parked.begin());
  // Listed before Activate(), so that an object which returns itself while waking is taken off the
  // list again.
  _activeObjects.push_back(object);
  if (doActivate) object->Activate();
  return object;
}

Handle<PoolableObject> TemplateNamePool::CreateAndPoolObject(const std::string& resourceName) {
  const Handle<SceneObject> prefab = Resources::LoadTemplate(resourceName);
  return prefab ? PoolObject(Instantiate(*prefab), resourceName) : nullptr;
}

void TemplateNamePool::CreateAndPoolObject(const std::string& resourceName, int count) {
  for (int i = 0; i < count; ++i) CreateAndPoolObject(resourceName);
}

Handle<PoolableObject> TemplateNamePool::PoolObject(SceneObject& object, const std::string& resourceName) {
  const Handle<PoolableObject> own = object.GetComponent<PoolableObject>();
  PoolableObject& poolable = own ? *own : object.AddComponent<PoolableObject>();
  // Joining comes first, because ReturnObject picks the queue by the name that the object reports.
  poolable.JoinPool(this, resourceName);
  ReturnObject(poolable);
  return poolable;
}

void TemplateNamePool::ReturnObject(PoolableObject& object) {
  object.Owner().SetParent(Owner());
  // Local values, set after the new parent, put the object exactly at the pool's own place.
  object.Owner().SetLocalPosition(Math::ZERO);
  object.Owner().SetLocalRotation(Math::IDENTITY);
  _pools[object._pPrefabName()].push_back(object);
  std::erase_if(_activeObjects, [&](Handle<PoolableObject> active) { return !active || active.Get() == &object; });
}
