#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/geometry/vector.h"
#include "platform/reflect/enums.h"
#include "platform/scene/layers.h"

// What the whole application shares: sentinels, the names of sounds, and a few flags that last for the run.
namespace GameDefines::GlobalDefines {

inline constexpr int INVALID_INT = 9898989;
inline constexpr uint32_t INVALID_UID = 9898989;
inline constexpr int INVALID_ID = -1;
inline constexpr int INVALID_INDEX = -1;
inline constexpr float INVALID_FLOAT = 98989896.0f;
inline constexpr char INVALID_STRING[] = "INVALID";
inline constexpr Vector2 INVALID_VECTOR_2{9.666f, 9.666f};
inline constexpr Vector3 INVALID_VECTOR_3{9.666f, 9.666f, 9.666f};

inline constexpr float QUARTER = 0.25f;
inline constexpr float HALF = 0.5f;
inline constexpr float THREE_QUARTERS = 0.75f;
inline constexpr float THIRD = 1.0f / 3;
inline constexpr float TWO_THIRDS = 2.0f / 3;

inline constexpr int DEBUG_TEXT_HIEGHT = 25;  // pixels
inline constexpr int ANIM_LAYERINDEX_BASE = 0;
inline constexpr char VELTO_TOOLS_MENU_PREFIX[] = "Velto Tools/";
inline constexpr char DEFAULT_LANGUAGE[] = "EN";
inline constexpr char EMPTY_STRING[] = "";
inline constexpr char HORLO_PREFAB_SUFFIX[] = "(Clone)";

inline constexpr char SFX_UI_BUTTON[] = "UIClick";
inline constexpr char SFX_UI_SPECIAL_BUTTON[] = "Magic Sparkle";
inline constexpr char SFX_UI_UNLOCK_FLOURISH[] = "Unlock Flourish";
inline constexpr char SFX_MAGIC_OBJECT[] = "Magic Object";
inline constexpr char SFX_MAGIC_EXPLOSION[] = "Magic Explosion";
inline constexpr char SFX_COOING_BIRDS[] = "Cooing birds";
inline constexpr char SFX_HORSE_WHINNY[] = "Horse Whinny";
inline constexpr char SFX_YAWN[] = "Yawn";
inline constexpr char SFX_SMOKE_WOOSH[] = "Smoke Woosh";
inline constexpr char SFX_FLOURISH[] = "Short Flourish";
inline constexpr char SFX_THUD[] = "Thud";
inline constexpr char SFX_SNORE[] = "Snore";
inline constexpr char SFX_CHUCKLE[] = "Chuckle";
inline constexpr char SFX_BRUSH[] = "Horse Brush";
inline constexpr char SFX_WOOSH[] = "Woosh";
inline constexpr char SFX_YAY[] = "Yay Presents";
inline constexpr char SFX_AWW[] = "Aww";
inline constexpr char SFX_TWINKLE_INTRO[] = "TwinkleIntro";
inline constexpr char SFX_TWINKLE_MAIN_LOOP[] = "TwinkleMainLoop";
inline constexpr char SFX_TWINKLE_OUTRO[] = "TwinkleOutro";
inline constexpr char SFX_PAGE_CURL[] = "Turning Page";
inline constexpr char SFX_DREAM_TRANSITION[] = "Dream Transition";
inline constexpr char MUSIC_MAIN_LOOP[] = "MainLoop";
inline constexpr char MUSIC_FIDDLE1[] = "Fiddle1";
inline constexpr char MUSIC_FIDDLE2[] = "Fiddle2";
inline constexpr char MUSIC_FIDDLE3[] = "Fiddle3";

// Looked up once in a run. Without such a layer they are -1 and the empty mask.
int INTERACTIVE_OBJECT_LAYER();
inline LayerMask INTERACTIVE_OBJECT_RAYCAST_MASK() { return LayerMask::Of(INTERACTIVE_OBJECT_LAYER()); }

// No text at all is valid too.
constexpr bool IsValidString(std::optional<std::string_view> toCheck) { return toCheck != INVALID_STRING; }
constexpr bool IsValidInt(int toCheck) { return toCheck != INVALID_INT; }
constexpr bool IsValidId(int toCheck) { return toCheck != INVALID_ID; }
constexpr bool IsValidIndex(int toCheck) { return toCheck != INVALID_INDEX; }
constexpr bool IsValidFloat(float toCheck) { return toCheck != INVALID_FLOAT; }

inline bool IsApproximately(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }
// On each axis.
bool IsApproximately(Vector3 a, Vector3 b, float tolerance);

// Not stored: every run begins with sound.
bool _pIsMute();
void _pIsMute(bool isMute);
bool _pUseLowMemGameplay();
void _pUseLowMemGameplay(bool useLowMem);

// Quirks of particular graphics devices.
bool _pUseSimpleRenderingEffects();
bool _pUseLowNumberOfCameras();

// Whether the in-game overlay is showing.
bool _pIsInGame();

// The localised text until another is set; INVALID_STRING goes back to it, and for the message so does none.
// There is no localised text before the LocalisationFacade has been made.
std::optional<std::string> _pUrlPrivacy();
void _pUrlPrivacy(std::optional<std::string> url);
std::optional<std::string> _pUrlCookies();
void _pUrlCookies(std::optional<std::string> url);
std::optional<std::string> _pExitAppMessage();
void _pExitAppMessage(std::optional<std::string> message);

// By a member's name in any case, or by a whole number. Anything else is logged and raises an Error.
int64_t ParseEnum(const std::type_info& type, std::span<const Enumerator> members, std::string_view value);
template <ReflectedEnum T>
T ParseEnum(std::string_view value) {
  return static_cast<T>(ParseEnum(typeid(T), Enums::Members<T>(), value));
}

}  // namespace GameDefines::GlobalDefines
