/*
 * Computes the rotation matrix in one constructor, which the other constructor and the rotation
 * setter go through.
 */
#include "math/simple_transform.h"

#include "platform/scene/transform.h"
#include "platform/text/format.h"

SimpleTransform::SimpleTransform(Vector3 position, Quaternion rotation)
    : _axes(glm::mat3_cast(rotation)), _position(position), _rotation(rotation) {}

SimpleTransform::SimpleTransform(const Transform& transform)
    : SimpleTransform(transform.Position(), transform.Rotation()) {}

// Rebuilding the whole value keeps the axes in step with the quaternion.
void SimpleTransform::rotation(Quaternion rotation) { *this = {_position, rotation}; }

std::string SimpleTransform::ToString() const { return Format("[{},{},{},{}]", right(), up(), forward(), _position); }
