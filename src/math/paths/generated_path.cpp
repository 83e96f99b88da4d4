/*
 * Chains blocks end to end and moves a place along the chain. AddBlock lines a new block up with
 * the last filled slot, and the queries find their block through GetBlockByIndex, which clamps the
 * index. IncDist spends a distance block by block and uses NextFilledSlot to step over gaps.
 */
#include "math/paths/generated_path.h"

#include "math/paths/path_block.h"

Handle<PathBlock> GeneratedPath::GetBlockByIndex(int blockIndex) const {
  // The check for no slots comes first, as the upper bound of the clamp would otherwise be -1.
  return _blocks.empty() ? nullptr : _blocks[Math::Clamp(blockIndex, 0, _pNumBlocks() - 1)];
}

PathBlock& GeneratedPath::AddBlock(PathBlock& block) {
  SceneObject& object = block.Owner();
  object.SetParent(Owner());
  block._path = this;
  // The count before the block is appended is the index of the slot that it will get.
  block._index = _pNumBlocks();

  if (const std::optional<int> lastIndex = NextFilledSlot(_pNumBlocks(), -1)) {
    const PathBlock& last = *_blocks[*lastIndex];
    // Undoing the block's own start rotation makes its start face the way the last block ends.
    // This must precede the positioning, because turning the object moves its start point.
    object.SetRotation(last._pGlobalEndRotation() * Math::Inverse(block._pLocalStartRotation()));
    // If the last block ends at x = 50 and this one's start lies 2 below its origin in x, the
    // origin goes to 52.
    object.SetPosition(last.EndPosition() - (block.StartPosition() - object.Position()));
  } else {
    object.SetPosition(Math::ZERO);
  }
  _blocks.emplace_back(block);
  return block;
}

void GeneratedPath::RemoveBlock(int blockIndex) {
  if (blockIndex < 0 || blockIndex >= _pNumBlocks() || !_blocks[blockIndex]) return;
  _blocks[blockIndex]->_index = PathBlock::NOT_ON_PATH;
  _blocks[blockIndex] = nullptr;
}

Vector3 GeneratedPath::GetPos(int blockIndex, float blockProgress) const {
  const Handle<PathBlock> block = GetBlockByIndex(blockIndex);
  return block ? block->GetPos(blockProgress, false) : Math::ZERO;
}

Vector3 GeneratedPath::GetAngles(int blockIndex, float blockProgress, bool ignoreY) const {
  const Handle<PathBlock> block = GetBlockByIndex(blockIndex);
  return block ? block->GetAngles(blockProgress, ignoreY) : Math::ZERO;
}

void GeneratedPath::IncDist(float& blockProgress, int& blockIndex, float distance) const {
  if (_blocks.empty() || std::isnan(distance)) return;
  for (;;) {
    const Handle<PathBlock> block = GetBlockByIndex(blockIndex);
    if (const float length = block ? block->_pLength() : 0; length > 0) {
      const float covered = length * blockProgress;
      // With blocks of length 10, a progress of 0.75 and a distance of 5, this block takes 2.5 and
      // the next one is left at progress 0.25.
      const float step = Math::Clamp(distance, -covered, length - covered);
      blockProgress = Math::Clamp01(blockProgress + step / length);
      distance -= step;
    }
    // Each further round moves on by at least one slot, so even an infinite distance ends at the
    // last filled slot.
    if (!(std::abs(distance) > 0)) return;

    const auto next = NextFilledSlot(Math::Clamp(blockIndex, 0, _pNumBlocks() - 1), distance > 0 ? 1 : -1);
    if (!next) return;
    blockIndex = *next;
    // A block is entered at its start when going forwards and at its end when going backwards.
    blockProgress = distance > 0 ? 0 : 1;
  }
}

std::optional<int> GeneratedPath::NextFilledSlot(int blockIndex, int direction) const {
  // The search begins beside the given index, so AddBlock can pass the slot count to start from
  // the last slot.
  for (int i = blockIndex + direction; i >= 0 && i < _pNumBlocks(); i += direction) {
    if (_blocks[i]) return i;
  }
  return std::nullopt;
}
