#pragma once
// The tags the game tests, in one place: content tags its objects with these very texts, so
// a misspelt one in code would silently never match.
#include <string_view>

namespace zarq::tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerCollectorLeft = "PlayerCollectorColliderLeft";
inline constexpr std::string_view PlayerCollectorRight = "PlayerCollectorColliderRight";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view CameraZone = "Cam";
inline constexpr std::string_view StageStart = "ST";
inline constexpr std::string_view Checkpoint = "CP";
inline constexpr std::string_view Floor = "High";
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Untagged = "Untagged";

// The beauty run's items and obstacles, and the multiplier run's targets.
inline constexpr std::string_view Oje = "Oje";
inline constexpr std::string_view Bracelet = "Bracelet";
inline constexpr std::string_view Suprise = "Suprise";
inline constexpr std::string_view Tattoo = "Tattoo";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Breakable = "Breakable";

}  // namespace zarq::tags

// The layers the game tests by name, with the same care.
namespace zarq::layers {

inline constexpr std::string_view Collectible = "Collectible";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Breakable = "Breakable";

}  // namespace zarq::layers
