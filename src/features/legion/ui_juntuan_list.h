#pragma once

#include <optional>
#include <string>

#include "common/pages/page.h"

namespace tripod {

struct Reply;
struct LegionListing;

/// The legions to apply to, search, look into or found.
class uiJunTuanList final : public Page {
 public:
  explicit uiJunTuanList(Client& client);

 private:
  void create() override;
  void update() override;
  void fetch(const std::optional<std::string>& name, bool overlay);
  void showApplication() const;
  void showRows() const;
  void fillRow(Widget& row, const LegionListing& legion) const;
  void search();
  void showAll();
  void found();
  void view(int id) const;
};

}  // namespace tripod
