#pragma once
// The duel's hand signs and who wins a throw: scissors cut paper, paper wraps rock, rock
// blunts scissors, and equal signs draw.
#include <array>

namespace zarq {

// The numbers are the ones the option buttons pass and the director keeps.
enum class HandSign { Rock = 0, Paper = 1, Scissors = 2 };

// The numbers are the director's `winSide`.
enum class DuelWinner { Player = 0, Opponent = 1, Draw = 2 };

// Rows: the player's sign; columns: the opponent's.
inline constexpr std::array<std::array<DuelWinner, 3>, 3> kHandSignTable{{
    {DuelWinner::Draw, DuelWinner::Opponent, DuelWinner::Player},
    {DuelWinner::Player, DuelWinner::Draw, DuelWinner::Opponent},
    {DuelWinner::Opponent, DuelWinner::Player, DuelWinner::Draw},
}};

inline constexpr bool IsHandSign(int sign) {
  return sign >= 0 && sign <= 2;
}

// A sign that is none of the three (a level's data gone wrong) wins nothing: a draw, so the
// player simply chooses again.
inline constexpr DuelWinner WinnerOf(int ours, int theirs) {
  if (!IsHandSign(ours) || !IsHandSign(theirs)) return DuelWinner::Draw;
  return kHandSignTable[static_cast<std::size_t>(ours)][static_cast<std::size_t>(theirs)];
}

}  // namespace zarq
