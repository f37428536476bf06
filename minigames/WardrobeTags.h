#pragma once
// The tags the wardrobe game reads: what the finger touched, and what a placed item met.
#include <string_view>

namespace zarq::wardrobe {

// Loose items, by the kind they select.
inline constexpr std::string_view Pillow = "collectPillow";
inline constexpr std::string_view Dress = "collectDress";
inline constexpr std::string_view TshirtYellow = "collectTshirtYellow";
inline constexpr std::string_view ShoesPurple = "ShoesPurple";
inline constexpr std::string_view LongDress = "LongDress";
inline constexpr std::string_view MediumDress = "MediumDress";
inline constexpr std::string_view Jean = "Jean";
inline constexpr std::string_view Gift = "Gift";
inline constexpr std::string_view HandBag = "HandBag";
inline constexpr std::string_view Belt = "Belt";
inline constexpr std::string_view TshirtBlue = "collectTshirtBlue";
inline constexpr std::string_view TshirtRed = "collectTshirtRed";
inline constexpr std::string_view ShoesRed = "ShoesRed";

// Doors, drawers and shelves.
inline constexpr std::string_view LongDoor = "cabinetLongDoor";
inline constexpr std::string_view HalfDoor = "cabinetLongHalfDoor";
inline constexpr std::string_view JeanDoor = "cabinetJeanDoor";
inline constexpr std::string_view SmallDoor = "cabinetsmallDoor";
inline constexpr std::string_view GroundDoor = "shelfsGroundDoor";
inline constexpr std::string_view GroundDoorRight = "shelfsGroundDoorRight";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Box = "Box";
inline constexpr std::string_view BoxShelf = "BoxShelf";
inline constexpr std::string_view BoxShelfRight = "BoxShelfRight";
inline constexpr std::string_view Shelf = "Shelf";
inline constexpr std::string_view Shelf2 = "Shelf2";
inline constexpr std::string_view Shelf3 = "Shelf3";
inline constexpr std::string_view Shelf4 = "Shelf4";

// Where items go, what they are once placed, and the wardrobe's own body.
inline constexpr std::string_view Holder = "Holder";
inline constexpr std::string_view Placed = "Milk";
inline constexpr std::string_view Body = "Wardrope";

}  // namespace zarq::wardrobe
