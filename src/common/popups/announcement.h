#pragma once

#include <string>
#include <vector>

#include "shell/popup.h"

namespace tripod {

/// Announcements drawn as pictures: a banner for each, in the order given. Touching one shows it whole.
class ccAnnouncement final : public Popup {
 public:
  explicit ccAnnouncement(Client& client) : Popup(client, "brisko/announcement_ui.json") {}

  void show(std::vector<std::string> ids);
};

/// One announcement's full picture, over the list.
class ccAnnouncementDetail final : public Popup {
 public:
  explicit ccAnnouncementDetail(Client& client) : Popup(client, "brisko/announcement_detail_ui.json") {}

  void show(const std::string& id);
};

}  // namespace tripod
