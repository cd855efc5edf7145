#pragma once

#include "combat/battle_record.h"

namespace tripod {

/// Walks the round objects of a recorded fight, clash by clash.
class ReplayCursor {
 public:
  explicit ReplayCursor(std::vector<combat::Clash> clashes) : combat_(std::move(clashes)) {}

  /// Null at the end of the clash.
  const combat::RoundObject* next() {
    if (combat_index_ >= combat_.size()) return nullptr;
    const auto& objects = combat_[combat_index_].round_arr;
    return round_index_ < objects.size() ? &objects[round_index_++] : nullptr;
  }

  /// False when there is no further clash.
  bool nextClash() {
    round_index_ = 0;
    return ++combat_index_ < combat_.size();
  }

 private:
  std::vector<combat::Clash> combat_;
  std::size_t combat_index_ = 0;
  std::size_t round_index_ = 0;
};

}  // namespace tripod
