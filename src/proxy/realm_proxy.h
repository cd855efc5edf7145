/*
 * Declares the request for the realm list and the message that hands the list to listeners.
 */
#pragma once

#include <vector>

#include "model/account.h"
#include "proxy/proxy.h"

namespace tripod {

struct RealmListLoaded {
  static constexpr auto kMethod = "getRealmListSuccess";
  std::vector<RealmInfo> list;
};

class RealmProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void getList();
};

}  // namespace tripod
