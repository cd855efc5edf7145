#pragma once

#include <string_view>

namespace tripod {

class Widget;
struct DisplayItem;
struct ObjectRow;

/// Gives `frame` the frame of the grade and puts the picture inside it, in place of the one before.
void showIcon(Widget& frame, std::string_view picture, int grade);
void showIcon(Widget& frame, const ObjectRow& row);
void showIcon(Widget& frame, const DisplayItem& item);

/// Puts the picture inside `holder` and leaves the holder's own alone. An empty name takes it out.
void showPictureIn(Widget& holder, std::string_view picture);

}  // namespace tripod
