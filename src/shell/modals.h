#pragma once

#include <memory>

#include "shell/service.h"

namespace tripod {

class Node;

/// What lies over the popups, such as the guide's overlay, while a screen is current.
class Modals final : public Service {
 public:
  using Service::Service;

  /// Puts a detached node there.
  void showModal(const std::shared_ptr<Node>& node);
  bool checkModal(const Node* node) const;
};

/// The platform's own question whether to quit, which the back key asks.
class QuitDialog final : public Service {
 public:
  using Service::Service;

  void backToHome();
};

}  // namespace tripod
