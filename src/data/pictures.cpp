/*
 * Builds picture names from icons, grades and chapters. The functions for numbered icons differ
 * only in their suffix and leave folder and extension to featurePicture, while frames and badges
 * share gradeText.
 */
#include "data/pictures.h"

namespace tripod {
namespace {

constexpr int kNeutralGrade = 3;
constexpr int kHighestGrade = 5;

std::string gradeText(int grade) {
  // Grades 1 to 5 are kept; 0, 6 or a negative grade becomes 3, so the number in the name stays
  // between 1 and 5.
  return std::to_string(grade >= 1 && grade <= kHighestGrade ? grade : kNeutralGrade);
}

}  // namespace

std::string smallPicture(int icon) {
  return featurePicture(std::to_string(icon) + "-1");
}
std::string largePicture(int icon) {
  return featurePicture(std::to_string(icon));
}
std::string tokenPicture(int icon) {
  return featurePicture(std::to_string(icon) + "-s");
}
std::string featurePicture(std::string_view icon) {
  return "items/" + std::string(icon) + ".png";
}
std::string framePicture(int grade) {
  return "ui_item_bg_" + gradeText(grade) + ".png";
}
std::string qualityPicture(int grade) {
  return "ui_quality_" + gradeText(grade) + ".png";
}
std::string chapterPicture(int chapter) {
  return "maps/" + std::to_string(chapter) + ".png";
}

}  // namespace tripod
