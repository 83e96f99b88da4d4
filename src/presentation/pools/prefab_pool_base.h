#pragma once

#include <string_view>

#include "core/startup/initialize_type.h"
#include "platform/scene/component.h"

// What PrefabPool and PrefabPoolManager share: they set themselves up once, at the moment that _initType names, and
// may find their instances already stored with the scene.
class PrefabPoolBase : public Component {
 public:
  // Does nothing the second time.
  void Initialize();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

  virtual void SetUp() = 0;
  // Logs why not, with one of the two texts.
  bool MayCreateOffline(std::string_view whilePlaying, std::string_view notAllowed) const;

  VeltoEngine::EInitializeType _initType = VeltoEngine::EInitializeType::AWAKE;
  bool _isCreateOffline = false;  // nothing is then made at run time
  bool _isInitialized = false;

  VELTO_REFLECT(PrefabPoolBase, Component, _initType, _isCreateOffline, Initialize)
};
