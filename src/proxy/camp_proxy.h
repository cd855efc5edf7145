#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the camp.
class CampProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("camp.getInfo"); }

  /// Both put a hero into a deputy slot, from 1, and open the deputies' screen.
  void add_fujiang(int id, int index) { appoint("camp.add_fujiang", id, index); }
  void change_fujiang(int id, int index) { appoint("camp.change_fujiang", id, index); }

 private:
  void appoint(std::string command, int id, int index);
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
