/*
 * Puts item icons, names and amounts onto widgets that a layout provides. An icon is a frame
 * picture chosen by grade, with one named child on top of it that holds the item's own picture.
 * That child is made on first use and found again by its name, so showing another item in the same
 * frame swaps the picture and adds no widget.
 */
#include "shell/item_icon.h"

#include "base/numbers.h"
#include "data/object_row.h"
#include "data/pictures.h"
#include "engine/widgets/image_view.h"
#include "model/config.h"
#include "model/display_item.h"
#include "model/formatters.h"

namespace tripod {
namespace {

constexpr auto kPictureName = "img_picture";
/// Beneath whatever the layout has put on the frame, such as an amount.
constexpr int kPictureZ = -1;
/// The share of a frame that lies inside its border.
constexpr double kInnerShare = 0.88;

// The name is reserved for this child: a child of that name that is no `ImageView` makes the cast
// throw.
ImageView& pictureIn(Widget& holder) {
  for (const auto& child : holder.children()) {
    if (child->name() == kPictureName) return dynamic_cast<ImageView&>(*child);
  }
  auto& picture = holder.add<ImageView>();
  picture.setName(kPictureName);
  picture.setZ(kPictureZ);
  picture.setKeepAspect(true);
  // Size and position are set only when the picture is made, so a holder must have its final size
  // by then. A frame 100 wide gets a picture 88 wide.
  picture.setSize(holder.size() * kInnerShare);
  picture.setPosition(holder.size().center());
  return picture;
}

}  // namespace

void showPictureIn(Widget& holder, std::string_view picture) {
  pictureIn(holder).setImage(picture);
}

void showIcon(Widget& frame, std::string_view picture, int grade) {
  frame.setImage(framePicture(grade));
  showPictureIn(frame, picture);
}

void showEmptyIcon(Widget& frame) {
  frame.setImage("ui_item_bg.png");
  showPictureIn(frame, "");
}

void showIcon(Widget& frame, const ObjectRow& row) {
  showIcon(frame, smallPicture(row.icon), row.grade);
}

void showIcon(Widget& frame, const DisplayItem& item) {
  showIcon(frame, item.picture, item.grade);
}

// Shortens the amount only for the three pictures listed, and only when its text parses as a
// number; otherwise the text is returned unchanged.
std::string shortAmount(const DisplayItem& item) {
  const bool shortened =
      item.picture == "items/0-1.png" || item.picture == "items/0-3.png" || item.picture == "items/0-vip.png";
  const auto number = parseNumber(item.amount);
  return shortened && number ? numberFormat1(*number) : item.amount;
}

void showItemSlot(const Widget& slot, std::string_view frame, const DisplayItem& item) {
  showIcon(slot.find(frame), item);
  slot.setText("lbl_name", item.name);
  slot.setText("lbl_amount", item.amount);
}

std::vector<Widget*> showItemSlots(const Widget& holder, std::string_view prefix, std::string_view frame,
                                   const DisplayItems& items) {
  std::vector<Widget*> shown;
  // Slots are numbered from 1 without gaps, since the first missing number ends the loop. With
  // five slots and three items, slots 4 and 5 are hidden and three are returned; items beyond the
  // last slot are not shown.
  for (std::size_t i = 0; Widget* slot = holder.tryFind(std::string(prefix) + std::to_string(i + 1)); ++i) {
    slot->setVisible(i < items.size());
    // Visible means `i` lies within `items`, which keeps the index in range.
    if (slot->isVisible()) showItemSlot(*shown.emplace_back(slot), frame, items[i]);
  }
  return shown;
}

Color gradeColor(int grade) {
  const Rgb color = Config::class_color(grade);
  return {color.r, color.g, color.b};
}

}  // namespace tripod
