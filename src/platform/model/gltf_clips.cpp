#include <algorithm>
#include <set>

#include "platform/model/gltf_assets.h"
#include "platform/model/gltf_file.h"
#include "platform/model/gltf_names.h"
#include "platform/model/gltf_space.h"
#include "platform/model/gltf_track_paths.h"

namespace {

// Of a spline only the points are kept, and joined by straight lines.
std::vector<Keyframe> ReadKeys(GltfFile& file, const tinygltf::AnimationSampler& sampler) {
  const std::vector<Vector4> times = file.ReadVectors(sampler.input), values = file.ReadVectors(sampler.output);
  const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  if (values.size() != times.size() * valuesPerKey) throw Error("a clip's values do not match its times");

  const KeyEase ease = sampler.interpolation == "STEP" ? KeyEase::STEP : KeyEase::LINEAR;
  std::vector<Keyframe> keys(times.size());
  for (size_t i = 0; i < keys.size(); ++i)
    keys[i] = {times[i].x, {values[i * valuesPerKey + valuesPerKey / 2], 4}, ease};
  if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) throw Error("a clip's keys are not in order of time");
  return keys;
}

void ConvertPositions(std::vector<Keyframe>& keys) {
  for (Keyframe& key : keys) key.value.values = {GltfSpace::ToVector(key.value.values), 0};
}

// Of the two quaternions for a rotation, each key takes the one nearer to the key before, for the short way round.
void ConvertRotations(std::vector<Keyframe>& keys) {
  Vector4 previous;
  for (Keyframe& key : keys) {
    const Vector4 rotation = GltfSpace::ToRotation(key.value.values);
    previous = key.value.values = rotation * Math::Sign(glm::dot(rotation, previous));
  }
}

AnimationTrack ReadTrack(GltfFile& file, const tinygltf::AnimationSampler& sampler, const std::string& property) {
  AnimationTrack track{.property = property, .keys = ReadKeys(file, sampler), .mayLackObject = true};
  if (property == "translation") {
    track.property = "position";
    ConvertPositions(track.keys);
  } else if (property == "rotation") {
    ConvertRotations(track.keys);
  }
  return track;
}

bool IsPose(const std::string& property) {
  return property == "translation" || property == "rotation" || property == "scale";
}

// The node and path of each channel of a clip.
using Targets = std::set<std::pair<int, std::string>>;

// A clip moves a node by its parts, and the format forbids a matrix in place of them, and a second channel for a part
// that one already moves.
void CheckTarget(const GltfFile& file, size_t animation, const tinygltf::AnimationChannel& channel, Targets& moved) {
  if (channel.target_node < 0) return;
  if (!moved.emplace(channel.target_node, channel.target_path).second) {
    throw Error(
        Format("animation {} has two channels for node {}'s {}", animation, channel.target_node, channel.target_path));
  }
  if (!GltfFile::At(file->nodes, channel.target_node, "node").matrix.empty()) {
    throw Error(Format("node {} has a matrix, though a clip moves it", channel.target_node));
  }
}

// The kinds of its data, and its interpolation, of which a spline needs two keys for its ends at least.
void CheckSampler(const GltfFile& file, size_t animation, const tinygltf::Animation& source,
                  const tinygltf::AnimationChannel& channel) {
  const tinygltf::AnimationSampler& sampler = GltfFile::At(source.samplers, channel.sampler, "sampler");
  const std::string owner = Format("animation {} sampler {}'s", animation, channel.sampler);
  file.CheckKind(sampler.input, {{TINYGLTF_TYPE_SCALAR}, GltfFile::FLOATS}, owner + " input is");
  const GltfFile::Kind output = channel.target_path == "rotation"
                                    ? GltfFile::Kind{{TINYGLTF_TYPE_VEC4}, GltfFile::SIGNED_FRACTIONS}
                                    : GltfFile::Kind{{TINYGLTF_TYPE_VEC3}, GltfFile::FLOATS};
  file.CheckKind(sampler.output, output, owner + " output is");
  file.CheckPacked(sampler.input, owner + " input is");
  file.CheckPacked(sampler.output, owner + " output is");
  const std::string& interpolation = sampler.interpolation;  // the parser's is LINEAR where the file has none
  if (interpolation != "LINEAR" && interpolation != "STEP" && interpolation != "CUBICSPLINE") {
    throw Error(Format("{} interpolation \"{}\" is not LINEAR, STEP or CUBICSPLINE", owner, interpolation));
  }
  if (interpolation == "CUBICSPLINE" && file->accessors[sampler.input].count < 2) {
    throw Error(Format("{} CUBICSPLINE has fewer than 2 keyframes", owner));
  }
}

}  // namespace

std::vector<std::shared_ptr<AnimationClip>> ReadGltfClips(GltfFile& file, std::span<SceneObject* const> objects) {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  GltfTrackPaths paths;
  GltfNames names;  // the clips are played by name
  for (const tinygltf::Animation& source : file->animations) {
    AnimationClip& clip = *clips.emplace_back(std::make_shared<AnimationClip>());
    clip.SetName(names.Claim(source.name.empty() ? "Clip" : source.name, clips.size() - 1));
    clip.loops = source.name == "Idle";  // the format has no place to say so
    Targets moved;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      CheckTarget(file, clips.size() - 1, channel, moved);
      SceneObject* object = IsPose(channel.target_path) ? GltfFile::At(objects, channel.target_node, "node") : nullptr;
      if (!object) continue;
      CheckSampler(file, clips.size() - 1, source, channel);
      const tinygltf::AnimationSampler& sampler = GltfFile::At(source.samplers, channel.sampler, "sampler");
      clip.tracks.emplace_back(ReadTrack(file, sampler, channel.target_path)).path = paths.Of(*object);
    }
  }
  return clips;
}
