#pragma once

#include <string>
#include <string_view>

namespace tripod {

/// The picture number that stands in for an object without a row or a picture.
inline constexpr int kDefaultIcon = 1;

/// "items/12-1.png"
std::string smallPicture(int icon);
/// "items/12.png": a hero's portrait.
std::string largePicture(int icon);
/// "items/12-s.png": an item shown as a currency.
std::string tokenPicture(int icon);
/// "items/0-vip.png": feature tables store the whole picture name.
std::string featurePicture(std::string_view icon);
/// "ui_item_bg_4.png"; objects without a grade get the frame of grade 3.
std::string framePicture(int grade);
/// "ui_quality_4.png"; objects without a grade get the badge of grade 3.
std::string qualityPicture(int grade);
/// "maps/7.png"
std::string chapterPicture(int chapter);

}  // namespace tripod
