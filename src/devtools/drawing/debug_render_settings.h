#pragma once

#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// The switches for the kinds of debug drawing. It lasts across scenes, until a newer one replaces it.
class DebugRenderSettings : public Component {
 public:
  enum class RENDER_TYPE {
    PLAYER,
    SPAWNERS,
    BEHAVIOUR,
    JUMPLINK,
    COLLIDER_2D,
    COLLISION_TREE_NODES,
    CONTACTS,
    WEAPONS,
    PATHS,
    KNOWLEDGE,
    ANIMATION_CONTROLLER,
    UPGRADE_SCREEN,
    MISC_TEMP,
    FLOW,
    PURCHASE,
    CREDITS
  };

  // Makes one when there is none, unless the run is ending.
  static Handle<DebugRenderSettings> _pInstance();
  // Destroys the object of the one that it replaces.
  static void _pInstance(Handle<DebugRenderSettings> instance);

  // Always false outside editor mode. In it, everything is on until there are settings.
  static bool IsTypeEnabled(RENDER_TYPE type);

 protected:
  void OnFirstFrame() override;

 private:
  bool IsOn(RENDER_TYPE type) const;

  static inline RunLocal<Handle<DebugRenderSettings>> _instance;

  bool _player = false;
  bool _spawners = false;
  bool _behaviour = false;
  bool _jumpLink = false;
  bool _collider2d = false;
  bool _collisionTreeNodes = false;
  bool _contacts = false;
  bool _weapons = false;
  bool _paths = false;
  bool _knowledge = false;
  bool _animationController = false;
  bool _upgradeScreen = false;
  bool _miscTemp = false;
  bool _flow = false;
  bool _purchase = false;
  bool _credits = false;

  VELTO_REFLECT(DebugRenderSettings, Component, _player, _spawners, _behaviour, _jumpLink, _collider2d,
                _collisionTreeNodes, _contacts, _weapons, _paths, _knowledge, _animationController, _upgradeScreen,
                _miscTemp, _flow, _purchase, _credits)
};
