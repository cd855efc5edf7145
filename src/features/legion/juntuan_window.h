#pragma once

#include <optional>

#include "common/pages/page_host.h"
#include "shell/window_names.h"

namespace tripod {

/// The legion: nine pages for a member, the legion list alone for anyone else.
class JuntuanWindow final : public PageHost {
 public:
  static constexpr auto kName = kLegionWindow;
  explicit JuntuanWindow(Client& client);

 private:
  std::vector<Page*> listPages() override;
  std::vector<Page*> foreseenPages() const override;
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;
  void prepareExit() override;
  void showFirstVisitHint() const;
  void refreshWith(std::string text);

  /// Whether the pages listed are a member's; nothing before they are listed.
  std::optional<bool> listedForMember_;
};

}  // namespace tripod
