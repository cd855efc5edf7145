/*
 * Hands the row count and the filler to a table view, returns to the top only when asked, and
 * shows the empty note for a count of zero.
 */
#include "common/controls/list_screen.h"

namespace tripod {

void showRows(Widget& ui, int count, TableView::RowFiller fillRow, Scroll scroll) {
  showRows(ui, "sv_items", count, std::move(fillRow), scroll);
}

void showRows(Widget& ui, std::string_view name, int count, TableView::RowFiller fillRow, Scroll scroll) {
  auto& list = ui.find<TableView>(name);
  list.setRows(count, std::move(fillRow));
  if (scroll == Scroll::kToTop) list.reload(true);
  if (Widget* note = ui.tryFind("pnl_empty")) note->setVisible(count == 0);
}

}  // namespace tripod
