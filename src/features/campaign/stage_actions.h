#pragma once

#include "shell/service.h"

namespace tripod {

struct MapRow;

/// The fight and sweep buttons: each sends its request, or tells or offers what the player lacks for it.
class StageActions final : public Service {
 public:
  using Service::Service;

  void fight(const MapRow& stage);
  void sweep(const MapRow& stage);

 private:
  bool checkStamina(const MapRow& stage);
  bool checkChallenges(const MapRow& stage);
  void offer(std::string text, std::function<void()> request);
};

}  // namespace tripod
