// A pooled action behaves as std::function would: each copy runs its own captures, a moved-from
// one is empty, and what it captured goes with the last holder, small or big.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/core/PooledAction.h"

namespace zarq {
namespace {

template <std::size_t Padding>
void CopiesMovesAndLetsGo() {
  auto counter = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = counter;
  {
    std::array<char, Padding> padding{};
    PooledAction action = [counter, padding] { *counter += 1 + padding[0]; };
    counter.reset();
    PooledAction copy = action;
    action();
    copy();
    EXPECT_EQ(*watch.lock(), 2);

    PooledAction moved = std::move(action);
    EXPECT_FALSE(action);  // NOLINT(bugprone-use-after-move): a moved-from one is empty
    moved();
    copy = moved;  // the copy's own captures go, the moved one's are shared
    copy();
    EXPECT_EQ(*watch.lock(), 4);
    moved = nullptr;
    EXPECT_FALSE(moved);
    EXPECT_FALSE(watch.expired());  // the copy still holds it
  }
  EXPECT_TRUE(watch.expired());
}

TEST(PooledActionTest, CopiesAndMovesRunTheirOwnCapturesAndLetGoOfThem) {
  CopiesMovesAndLetsGo<1>();
  CopiesMovesAndLetsGo<200>();   // more than std::function keeps in place
  CopiesMovesAndLetsGo<4000>();  // more than the pool keeps: from the heap
  EXPECT_FALSE(PooledAction());
}

}  // namespace
}  // namespace zarq
