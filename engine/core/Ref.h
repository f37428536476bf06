#pragma once
// References that cannot dangle. Every scene object and component owns an anchor that points
// back at it; a reference shares the anchor, and the target empties the anchor when it is
// destroyed. "An operation whose reference is missing does nothing further" is then one `if`.
#include <memory>
#include <type_traits>

namespace zarq {

class Referable {
 public:
  Referable() : anchor_(std::make_shared<Referable*>(this)) {}
  // A copy is a new target with an anchor of its own.
  Referable(const Referable&) : Referable() {}
  Referable& operator=(const Referable&) { return *this; }
  ~Referable() { *anchor_ = nullptr; }

  const std::shared_ptr<Referable*>& anchor() const { return anchor_; }

 private:
  std::shared_ptr<Referable*> anchor_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) anchor_ = static_cast<const Referable*>(target)->anchor();
  }
  Ref(T& target) : Ref(&target) {}
  // A reference to a derived type converts to one to its base.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return anchor_ && *anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void Reset() { anchor_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Referable*> anchor_;
};

}  // namespace zarq
