#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/free_scrolling_widget.h"

namespace tripod {

/// A list of any length that keeps widgets only for the rows in sight. With several columns it is a grid, filled line
/// by line, and each "row" below is one of its cells. Rows count from 0.
///
/// Rows are copies of a template (in a layout, the table's children) and are used again for other indexes, so the
/// filler has to set everything that differs between rows, every time.
class TableView : public FreeScrollingWidget {
 public:
  using RowFiller = std::function<void(Widget& row, int index)>;

  explicit TableView(Stage& stage) : FreeScrollingWidget(stage) {}
  /// Copies the templates and measures, and none of the rows.
  TableView(const TableView& other);

  /// Fills the rows in sight now and the others as they come into it. The scroll position stays, and so do a drag
  /// and a press. Call it again whenever the count changes.
  void setRows(int count, RowFiller filler);
  /// Fills the rows in sight again, from the first row or where the list stands.
  void reload(bool fromTop = false);
  int rowCount() const { return count_; }
  /// Called for a tap on a row that no button in it takes.
  void onRowTap(std::function<void(int index)> handler);

  /// Null for a row that is out of sight.
  Widget* row(int index) const;
  /// Brings the row to the start of the view, or as near as the list's end allows.
  void scrollToRow(int index, double seconds = 0);

  // These take effect at the next `setRows` or `reload`.

  void addTemplate(std::shared_ptr<Widget> rowTemplate);
  /// Names each row's template, whose size the row then takes up. Without a chooser all use the first.
  void chooseTemplates(std::function<std::string(int index)> chooser) { templateChooser_ = std::move(chooser); }
  /// The room for each row along the list (its width in a horizontal one), where that is not its template's.
  void setRowHeights(std::function<double(int index)> height) { rowHeight_ = std::move(height); }
  void setColumns(int columns);

  void readLayout(LayoutProperties& properties) override;
  void finishLayout() override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<TableView>(*this); }
  double contentLength() const override;
  void scrolled() override;

 private:
  struct Row {
    std::shared_ptr<Widget> widget;
    const Widget* source = nullptr;
  };

  const Widget& templateOf(int index) const;
  int lineCount() const { return (count_ + columns_ - 1) / columns_; }
  double lineStart(int line) const;
  int lineAt(double offset) const;
  void measureLines();
  void updateRows();
  void showRow(int index);
  Row takeRow(const Widget& source);
  void retire(Row row);
  void place(Widget& row, int index);
  void bindTap(Widget& row, int index);

  std::vector<std::shared_ptr<const Widget>> templates_;
  int columns_ = 1;
  Size gap_;
  double padding_ = 0;

  int count_ = 0;
  Handler<Widget&, int> filler_;
  Handler<int> rowTapHandler_;
  std::function<std::string(int)> templateChooser_;
  std::function<double(int)> rowHeight_;

  double pitch_ = 0;                ///< From one line to the next, when all are alike.
  std::vector<double> lineStarts_;  ///< One more than there are lines; empty when all are alike.
  std::map<int, Row> shown_;
  std::vector<Row> spare_;
  bool stale_ = false;    ///< The rows in sight have to be filled again.
  bool pending_ = false;  ///< Which rows are in sight has to be worked out again.
  bool filling_ = false;
};

}  // namespace tripod
