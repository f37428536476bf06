/*
 * Switches a carried item to a single look. Setup hides every candidate, asks Chosen to turn the
 * four settings into one object, then shows that object. The stacking type decides which of the
 * other settings counts, and Weight guards the lookup in the weight list.
 */
#include "player/TypeChanger.h"

#include "engine/core/World.h"

namespace zarq {

void TypeChanger::Describe(TypeBuilder<TypeChanger>& type) {
  type.Field("gold", &TypeChanger::gold)
      .Field("appleRed", &TypeChanger::appleRed)
      .Field("appleGreen", &TypeChanger::appleGreen)
      .Field("orange", &TypeChanger::orange)
      .Field("barbellBlue", &TypeChanger::barbellBlue)
      .Field("barbellGreen", &TypeChanger::barbellGreen)
      .Field("barbellOrange", &TypeChanger::barbellOrange)
      .Field("barbellPurple", &TypeChanger::barbellPurple)
      .Field("barbellRed", &TypeChanger::barbellRed)
      .Field("weightTypes", &TypeChanger::weightTypes);
}
ZARQ_REGISTER(TypeChanger);

SceneObject* TypeChanger::Weight(int index) const {
  // A negative index wraps to a huge unsigned value, so the one comparison below rejects both ends
  // of the range.
  const auto at = static_cast<std::size_t>(index);
  return at < weightTypes.size() ? weightTypes[at].get() : nullptr;
}

void TypeChanger::Setup(StackingType stackingType, FruitType fruitType, WeightType weightType,
                        BarbellType barbellType) {
  // Hiding comes before showing, otherwise the chosen look would be hidden again with the rest.
  for (const Ref<SceneObject>& look : {gold, appleRed, appleGreen, orange, barbellBlue,
                                       barbellGreen, barbellOrange, barbellPurple, barbellRed})
    if (look) look->SetShown(false);
  for (const Ref<SceneObject>& look : weightTypes)
    if (look) look->SetShown(false);
  if (SceneObject* shown = Chosen(stackingType, fruitType, weightType, barbellType))
    shown->SetShown(true);
}

SceneObject* TypeChanger::Chosen(StackingType stackingType, FruitType fruitType,
                                 WeightType weightType, BarbellType barbellType) {
  Random& random = world().random();
  switch (stackingType) {
    case StackingType::IntoBasket: {
      int fruit = static_cast<int>(fruitType);
      if (fruitType == FruitType::Mixed) fruit = random.Range(0, 3);
      // The order follows the FruitType values, because a fixed choice is cast straight to an
      // index: Orange is 2 and picks the third entry.
      const Ref<SceneObject> fruits[] = {appleRed, appleGreen, orange};
      return fruit >= 0 && fruit < 3 ? fruits[fruit].get() : nullptr;
    }
    case StackingType::AboveWood:
      return gold.get();
    case StackingType::Barbell: {
      switch (barbellType) {
        case BarbellType::Blue:
          return barbellBlue.get();
        case BarbellType::Green:
          return barbellGreen.get();
        case BarbellType::Orange:
          return barbellOrange.get();
        case BarbellType::Red:
          return barbellRed.get();
        case BarbellType::Purple:
          return barbellPurple.get();
        case BarbellType::Mixed:
          break;
      }
      // The mixed draw lists purple before red.
      const Ref<SceneObject> mixed[] = {barbellBlue, barbellGreen, barbellOrange, barbellPurple,
                                        barbellRed};
      // The draw indexes the array unchecked, so the bound of 5 has to match its length.
      return mixed[random.Range(0, 5)].get();
    }
    case StackingType::ByHanging:
      return Weight(weightType == WeightType::Random ? random.Range(0, 3)
                                                     : static_cast<int>(weightType));
    case StackingType::Random:
      // Random resolves to no look here, so Setup leaves everything hidden.
      break;
  }
  return nullptr;
}

}  // namespace zarq
