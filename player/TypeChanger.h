/*
 * Declares the four settings that pick a carried item's look and the component that applies them.
 * Each ZARQ_ENUM list repeats its enum's names and numbers by hand, so the two have to change
 * together.
 */
#pragma once
// Shows one look of the carried items and hides the others.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

enum class StackingType { IntoBasket = 0, AboveWood = 1, Barbell = 2, ByHanging = 3, Random = 4 };
ZARQ_ENUM(StackingType, {"IntoBasket", 0}, {"AboveWood", 1}, {"Barbell", 2}, {"ByHanging", 3},
          {"Random", 4});

// Values 0 to 2 double as indices into the fruit array in Chosen; Mixed lies outside it and asks
// for a draw.
enum class FruitType { AppleRed = 0, AppleGreen = 1, Orange = 2, Mixed = 3 };
ZARQ_ENUM(FruitType, {"AppleRed", 0}, {"AppleGreen", 1}, {"Orange", 2}, {"Mixed", 3});

enum class BarbellType { Blue = 0, Green = 1, Orange = 2, Red = 3, Purple = 4, Mixed = 5 };
ZARQ_ENUM(BarbellType, {"Blue", 0}, {"Green", 1}, {"Orange", 2}, {"Red", 3}, {"Purple", 4},
          {"Mixed", 5});

// Type1 to Type3 are used directly as indices into weightTypes, so Type3 needs a third entry
// there.
enum class WeightType { Type1 = 0, Type2 = 1, Type3 = 2, Random = 3 };
ZARQ_ENUM(WeightType, {"Type1", 0}, {"Type2", 1}, {"Type3", 2}, {"Random", 3});

class TypeChanger : public Component {
 public:
  Ref<SceneObject> gold;
  Ref<SceneObject> appleRed;
  Ref<SceneObject> appleGreen;
  Ref<SceneObject> orange;
  Ref<SceneObject> barbellBlue;
  Ref<SceneObject> barbellGreen;
  Ref<SceneObject> barbellOrange;
  Ref<SceneObject> barbellPurple;
  Ref<SceneObject> barbellRed;
  std::vector<Ref<SceneObject>> weightTypes;  // at least three

  void Setup(StackingType stackingType, FruitType fruitType, WeightType weightType,
             BarbellType barbellType);

  static void Describe(TypeBuilder<TypeChanger>& type);

 private:
  SceneObject* Chosen(StackingType stackingType, FruitType fruitType, WeightType weightType,
                      BarbellType barbellType);
  SceneObject* Weight(int index) const;
};

}  // namespace zarq
