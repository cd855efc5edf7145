#include "common/popups/announcement.h"

#include <algorithm>

#include "common/controls/list_screen.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

/// An id names its pictures only when it is a plain name, which cannot reach into another folder.
bool isPlainName(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           letter == '_' || letter == '-';
  });
}

std::string pictureOf(const std::string& id, std::string_view suffix = "") {
  return isPlainName(id) ? "announcement/" + id + std::string(suffix) + ".png" : "";
}

}  // namespace

void ccAnnouncement::show(std::vector<std::string> ids) {
  if (!open()) return;
  showList(ui(), std::move(ids), [this](Widget& cell, const std::string& id) {
    showPictureIn(cell, pictureOf(id));
    cell.onTap([this, id] { get<ccAnnouncementDetail>().show(id); });
  });
}

void ccAnnouncementDetail::show(const std::string& id) {
  if (!open()) return;
  ui().setImage("img_ann", pictureOf(id, "_1"));
}

}  // namespace tripod
