#pragma once

#include <string_view>

#include "engine/geometry.h"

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

/// The colour of names of that grade.
Color gradeColor(int grade);

}  // namespace tripod
