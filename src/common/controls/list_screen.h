#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/table_view.h"

namespace tripod {

/// Where a list stands once it has been filled.
enum class Scroll { kStay, kToTop };

/// Fills the table view `sv_items`, and shows `pnl_empty`, where the layout has one, in place of an empty list.
void showRows(Widget& ui, int count, TableView::RowFiller fillRow, Scroll scroll = Scroll::kStay);
/// The same for the table view of that name.
void showRows(Widget& ui, std::string_view list, int count, TableView::RowFiller fillRow,
              Scroll scroll = Scroll::kStay);

/// The same with one row for each item, drawn by `fillRow(Widget& row, const Item& item)`. The list keeps the items.
template <typename Item, typename Filler>
void showList(Widget& ui, std::vector<Item> items, Filler fillRow, Scroll scroll = Scroll::kStay) {
  const int count = static_cast<int>(items.size());
  showRows(
      ui, count, [items = std::move(items), fillRow](Widget& row, int index) { fillRow(row, items[index]); }, scroll);
}

/// The same for the table view of that name.
template <typename Item, typename Filler>
void showList(Widget& ui, std::string_view list, std::vector<Item> items, Filler fillRow,
              Scroll scroll = Scroll::kStay) {
  const int count = static_cast<int>(items.size());
  showRows(
      ui, list, count, [items = std::move(items), fillRow](Widget& row, int index) { fillRow(row, items[index]); },
      scroll);
}

}  // namespace tripod
