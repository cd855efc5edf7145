#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tripod {

class Widget;
struct DisplayItem;
struct ObjectRow;

/// Gives `frame` the frame of the grade and puts the picture inside it, in place of the one before.
void showIcon(Widget& frame, std::string_view picture, int grade);
void showIcon(Widget& frame, const ObjectRow& row);
void showIcon(Widget& frame, const DisplayItem& item);
/// A place that holds nothing: the plain frame, without a grade, and no picture.
void showEmptyIcon(Widget& frame);

/// The amount of silver, merit and VIP experience in units of "万" from 10,000 up; others as they are.
std::string shortAmount(const DisplayItem& item);
/// The icon on the frame of that name, `lbl_name` and `lbl_amount`.
void showItemSlot(const Widget& slot, std::string_view frame, const DisplayItem& item);
/// Shows the first items on the slots `prefix` + number, from 1 for as many as `holder` has, and hides the other slots.
/// Returns those that are shown.
std::vector<Widget*> showItemSlots(const Widget& holder, std::string_view prefix, std::string_view frame,
                                   const std::vector<DisplayItem>& items);

/// Puts the picture inside `holder` and leaves the holder's own alone. An empty name takes it out.
void showPictureIn(Widget& holder, std::string_view picture);

/// The colour of names of that grade.
Color gradeColor(int grade);

}  // namespace tripod
