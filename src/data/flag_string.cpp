/*
 * Maps positions counted from 1 onto the characters of a string; reads tolerate any position or
 * character, while writes lengthen the text on demand.
 */
#include "data/flag_string.h"

#include <algorithm>

namespace tripod {

FlagString FlagString::zeros(int length) {
  return FlagString(std::string(static_cast<std::size_t>(length), '0'));
}

int FlagString::digit(int position) const {
  if (position < 1 || position > size()) return 0;
  const char flag = text_[static_cast<std::size_t>(position - 1)];
  return flag >= '0' && flag <= '9' ? flag - '0' : 0;
}

void FlagString::set(int position, int digit) {
  if (position < 1) return;
  // Taking the larger length keeps a write inside the text from cutting off its tail: setting
  // position 2 of "10101" leaves five characters.
  text_.resize(static_cast<std::size_t>(std::max(position, size())), '0');
  text_[static_cast<std::size_t>(position - 1)] = static_cast<char>('0' + digit);
}

}  // namespace tripod
