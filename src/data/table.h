#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tripod {

/// Rows addressed by an id, level or position from outside, so every lookup is checked. The first row has the key
/// `FirstKey`: 1 for ids and positions, 0 for levels that start at zero.
template <class Row, int FirstKey = 1>
class Table {
 public:
  Table() = default;
  Table(std::initializer_list<Row> list) : rows(list) {}
  explicit Table(std::vector<Row> list) : rows(std::move(list)) {}

  /// Null when the key has no row.
  const Row* find(std::int64_t key) const {
    return key >= FirstKey && key <= lastKey() ? &rows[static_cast<std::size_t>(key - FirstKey)] : nullptr;
  }

  /// The row, or a placeholder with default values when the key has none.
  const Row& operator[](std::int64_t key) const {
    static const Row kPlaceholder{};
    const Row* row = find(key);
    return row != nullptr ? *row : kPlaceholder;
  }

  /// The rows that pass the test, in table order.
  template <class Test>
  std::vector<const Row*> where(Test test) const {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
      if (test(row)) found.push_back(&row);
    }
    return found;
  }

  /// The first row that passes the test, or null.
  template <class Test>
  const Row* firstWhere(Test test) const {
    for (const Row& row : rows) {
      if (test(row)) return &row;
    }
    return nullptr;
  }

  /// The last row that passes the test, or null.
  template <class Test>
  const Row* lastWhere(Test test) const {
    const auto found = where(test);
    return found.empty() ? nullptr : found.back();
  }

  int size() const { return static_cast<int>(rows.size()); }
  bool empty() const { return rows.empty(); }
  int lastKey() const { return FirstKey + size() - 1; }
  const Row& last() const { return (*this)[lastKey()]; }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  std::vector<Row> rows;
};

/// The rows sorted into groups 1, 2, 3 ... by a column, in table order, up to the first group without rows.
template <class Row>
Table<std::vector<const Row*>> groupRows(const Table<Row>& table, int Row::*column) {
  Table<std::vector<const Row*>> groups;
  for (int key = 1;; ++key) {
    auto group = table.where([&](const Row& row) { return row.*column == key; });
    if (group.empty()) return groups;
    groups.rows.push_back(std::move(group));
  }
}

}  // namespace tripod
