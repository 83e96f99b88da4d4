#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"
#include "save/blueprints/data_blueprint_behaviour.h"

// Has a member of each kind that a blueprint can set. On waking it logs, as errors so that they stand out, what the
// blueprint's getters make of properties that are there, missing and of another kind.
class TestDataBlueprintBehaviour : public DataBlueprints::DataBlueprintBehaviour {
 public:
  // The copier written by hand, to be timed against the general one. It goes by property names, not member names, and
  // passes over a property of another kind.
  void SetValues(const DataBlueprints::DataBlueprint& blueprint);

  float _float1 = 0;
  float _float21 = 0;
  int _int1 = 0;
  std::string _string1;
  bool _bool1 = false;
  Handle<SceneObject> _prefab1;
  std::shared_ptr<Texture> _texture1;
  std::shared_ptr<AudioClip> _audio1;

 protected:
  void OnCreated() override;

  VELTO_REFLECT(TestDataBlueprintBehaviour, DataBlueprintBehaviour, _float1, _float21, _int1, _string1, _bool1,
                _prefab1, _texture1, _audio1)
};
