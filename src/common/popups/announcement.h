#pragma once

#include <string>
#include <vector>

#include "shell/popup.h"

namespace tripod {

/// Announcements drawn as pictures: a banner for each, in the order given. Touching one shows it whole.
class AnnouncementWnd final : public Popup {
 public:
  explicit AnnouncementWnd(Client& client) : Popup(client, "brisko/announcement_ui.json") {}

  void show(std::vector<std::string> ids);
};

/// One announcement's full picture, over the list.
class AnnouncementDetail final : public Popup {
 public:
  explicit AnnouncementDetail(Client& client) : Popup(client, "brisko/announcement_detail_ui.json") {}

  void show(const std::string& id);
};

}  // namespace tripod
