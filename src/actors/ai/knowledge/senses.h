#pragma once

namespace KnowledgeSystem {

// How an actor came to know of another. Between equal threats, the earlier sense counts for more.
enum class SENSE { TOUCH, VISION, HEARING, INVALID };

}  // namespace KnowledgeSystem

// Bases for senses that a game adds. The knowledge system's own search needs neither, and records only VISION.
class SenseTouchBase {};
class SenseVisionBase {};
