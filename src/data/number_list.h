#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/table.h"

namespace tripod {

/// The numbers between the blanks and commas of a text, counted from 1. A piece that is no number counts as 0.
Table<double> parseNumbers(std::string_view text);
/// The numbers joined by blanks.
std::string joinNumbers(const std::vector<double>& numbers);

/// Whole numbers joined by blanks, counted from 1: ids, counters, fostering points. Missing positions read as 0.
class NumberList {
 public:
  NumberList() = default;
  NumberList(std::initializer_list<int> numbers) : numbers_(numbers) {}
  explicit NumberList(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
  static NumberList parse(std::string_view text);
  static NumberList zeros(int length);

  int at(int position) const;
  /// Pads the list with 0 up to the position. Positions below 1 change nothing.
  void set(int position, int value);
  void add(int position, int amount) { set(position, at(position) + amount); }
  bool contains(int value) const;
  int sum() const;

  int size() const { return static_cast<int>(numbers_.size()); }
  bool empty() const { return numbers_.empty(); }
  auto begin() const { return numbers_.begin(); }
  auto end() const { return numbers_.end(); }
  std::string text() const;
  bool operator==(const NumberList&) const = default;

 private:
  std::vector<int> numbers_;
};

/// The form in which requests name several objects: every id followed by one blank.
std::string idListText(const std::vector<int>& ids);

}  // namespace tripod
