/*
 * Turns texts into numbers and back, and gives whole numbers a list with checked positions.
 * Parsing runs through doubles in parseNumbers, and NumberList::parse then clamps each one to int.
 */
#include "data/number_list.h"

#include <algorithm>
#include <numeric>

#include "base/numbers.h"
#include "base/text.h"

namespace tripod {

Table<double> parseNumbers(std::string_view text) {
  Table<double> numbers;
  while (!text.empty()) {
    // Without a further separator find_first_of returns npos, which the minimum turns into the
    // rest of the text.
    const std::size_t length = std::min(text.find_first_of(" ,"), text.size());
    // A length of 0 means two adjacent separators or a leading one, so "3, 4" gives two numbers
    // and no 0 between them.
    if (length > 0) numbers.rows.push_back(toNumber(text.substr(0, length)));
    // The separator goes too; after the last piece there is none, and the minimum keeps the
    // removal within the text.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return numbers;
}

std::string joinNumbers(const std::vector<double>& numbers) {
  std::vector<std::string> pieces;
  for (const double number : numbers) pieces.push_back(numberToText(number));
  return join(pieces, " ");
}

NumberList NumberList::parse(std::string_view text) {
  NumberList list;
  for (const double number : parseNumbers(text)) list.numbers_.push_back(clampToInt(number));
  return list;
}

NumberList NumberList::zeros(int length) {
  return NumberList(std::vector<int>(length, 0));
}

int NumberList::at(int position) const {
  return position >= 1 && position <= size() ? numbers_[position - 1] : 0;
}

void NumberList::set(int position, int value) {
  if (position < 1) return;
  // New places are filled with 0, and the larger length keeps later numbers when the position lies
  // inside the list.
  numbers_.resize(std::max(position, size()));
  numbers_[position - 1] = value;
}

bool NumberList::contains(int value) const {
  return std::find(begin(), end(), value) != end();
}

int NumberList::sum() const {
  // The start value 0.0 makes the sum run in double, so large numbers cannot overflow int before
  // the final clamp.
  return clampToInt(std::accumulate(begin(), end(), 0.0));
}

std::string NumberList::text() const {
  return joinNumbers({begin(), end()});
}

std::string idListText(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += std::to_string(id) + " ";
  return text;
}

}  // namespace tripod
