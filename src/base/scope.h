#pragma once

#include <memory>
#include <utility>

namespace tripod {

/// The lifetime of a set of callbacks. Timers, observers and bound functions made in a scope fall silent when it is
/// reset or destroyed.
class Scope {
 public:
  /// Has `expired()` once the scope that it was taken from has ended.
  using Token = std::weak_ptr<const void>;

  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  /// Ends everything made in the scope so far and starts afresh.
  void reset() { life_ = std::make_shared<char>(); }
  Token token() const { return life_; }

  /// `callback`, made to do nothing once the scope has ended.
  template <typename Callback>
  auto bind(Callback callback) const {
    return [life = token(), callback = std::move(callback)](auto&&... arguments) {
      if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace tripod
