#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

class PathBlock;

// A track that is put together from blocks while the game runs. A place on it is a block's index and a progress along
// that block. A removed block leaves its slot empty, so that indices never change.
class GeneratedPath : public Component {
 public:
  // Empty slots count.
  int _pNumBlocks() const { return static_cast<int>(_blocks.size()); }
  // An index beyond either end gives that end's slot. None when the slot is empty or there are no slots.
  Handle<PathBlock> GetBlockByIndex(int blockIndex) const;

  // Makes the block a child that carries on from the last one left on the path, or else stands at the scene's origin.
  PathBlock& AddBlock(PathBlock& block);
  // Leaves the block's object where it is.
  void RemoveBlock(int blockIndex);

  // Zero where there is no block.
  Vector3 GetPos(int blockIndex, float blockProgress) const;
  Vector3 GetAngles(int blockIndex, float blockProgress, bool ignoreY) const;
  // Moves a place along the path, over empty slots and blocks without length, and stops at either end.
  void IncDist(float& blockProgress, int& blockIndex, float distance) const;

 private:
  // The nearest index beyond this one, going by +1 or -1, whose slot is filled.
  std::optional<int> NextFilledSlot(int blockIndex, int direction) const;

  std::vector<Handle<PathBlock>> _blocks;

  VELTO_REFLECT(GeneratedPath, Component)
};
