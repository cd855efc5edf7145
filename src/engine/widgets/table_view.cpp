/*
 * Shows a long list with widgets for only the rows in sight, cloned from templates and reused.
 * `setRows` and `reload` measure the lines, mark the rows stale and refresh. That leads to
 * `scrolled`, where `updateRows` retires the rows out of sight to `spare_` and has `showRow` place
 * and fill the others. Rows are grouped into lines of `columns_` each, and `lineStart` and
 * `lineAt` convert between lines and offsets. Templates must be there before `setRows`.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {
namespace {

/// A row that shows less than this of itself is out of sight.
constexpr double kSliver = 0.01;

}  // namespace

// Rows, count, filler and handlers are left out, since they belong to the original's widgets. The
// copy shares the templates and needs a `setRows` of its own.
TableView::TableView(const TableView& other)
    : FreeScrollingWidget(other),
      templates_(other.templates_),
      columns_(other.columns_),
      gap_(other.gap_),
      padding_(other.padding_) {}

void TableView::setRows(int count, RowFiller filler) {
  if (templates_.empty()) throw std::logic_error(fmt::format("the table \"{}\" has no row template", name()));
  // A clone starts with lifeless copies of the rows of its original.
  if (shown_.empty()) content().removeAllChildren();
  count_ = std::max(0, count);
  filler_.set(std::move(filler));
  reload();
}

void TableView::reload(bool fromTop) {
  // The order matters: the range that `refresh` sets depends on the measured lines, and the rows
  // it updates are refilled only if `stale_` is set by then.
  measureLines();
  if (fromTop) scroller().moveTo(0);
  stale_ = true;
  refresh();
}

void TableView::onRowTap(std::function<void(int)> handler) {
  rowTapHandler_.set(std::move(handler));
  // Rows that come into sight later are bound in `showRow`.
  for (const auto& [index, row] : shown_) bindTap(*row.widget, index);
}

Widget* TableView::row(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.widget.get();
}

void TableView::scrollToRow(int index, double seconds) {
  scrollTo(lineStart(std::clamp(index / columns_, 0, lineCount())) - padding_, seconds);
}

void TableView::addTemplate(std::shared_ptr<Widget> rowTemplate) {
  rowTemplate->detach();
  rowTemplate->setVisible(true);
  templates_.push_back(std::move(rowTemplate));
}

void TableView::setColumns(int columns) {
  // At least 1, because row indices are divided by it. The measured starts belong to the old
  // columns, so lines count as evenly spaced until the next `reload`.
  columns_ = std::max(1, columns);
  lineStarts_.clear();
}

void TableView::readLayout(LayoutProperties& properties) {
  FreeScrollingWidget::readLayout(properties);
  setColumns(properties.integer("columns").value_or(columns_));
  // A missing padding resets to 0, whereas missing columns or a missing gap keep their values.
  padding_ = properties.number("padding").value_or(0);
  if (properties.value("gap").isList()) {
    gap_ = *properties.size("gap");
  } else if (const auto gap = properties.number("gap")) {
    gap_ = {*gap, *gap};
  }
  // The templates' percentages refer to the table.
  content().setSize(size());
}

void TableView::finishLayout() {
  FreeScrollingWidget::finishLayout();
  // Loops over a copy, as `addTemplate` detaches each child from the list.
  for (const auto& child : std::vector(content().children())) addTemplate(std::static_pointer_cast<Widget>(child));
}

double TableView::contentLength() const {
  // The start after the last line includes a gap that is not there. Three rows of 50 with gap 5
  // and padding 10 give 175 - 5 + 10 = 180.
  return count_ == 0 ? 0 : lineStart(lineCount()) - lengthOf(gap_) + padding_;
}

// A filler may reload or scroll the table. That is noted, and seen to when the rows in hand are done.
void TableView::scrolled() {
  pending_ = true;
  // A table whose count has dropped to 0 still goes on while rows are shown, so that they are
  // retired.
  if (filling_ || (count_ == 0 && shown_.empty())) return;
  const auto alive = shared_from_this();
  filling_ = true;
  constexpr int kMostPasses = 3;
  // The limit ends the loop even if a filler scrolls or reloads the table on every pass.
  for (int pass = 0; pass < kMostPasses && std::exchange(pending_, false); ++pass) updateRows();
  filling_ = false;
}

const Widget& TableView::templateOf(int index) const {
  if (!templateChooser_) return *templates_.front();
  const std::string wanted = templateChooser_(index);
  for (const auto& candidate : templates_) {
    if (candidate->name() == wanted) return *candidate;
  }
  throw std::logic_error(fmt::format("the table \"{}\" has no row template \"{}\"", name(), wanted));
}

double TableView::lineStart(int line) const {
  // No measured starts means that all lines are equally long.
  if (lineStarts_.empty()) return padding_ + line * pitch_;
  return lineStarts_[std::min<std::size_t>(line, lineStarts_.size() - 1)];
}

int TableView::lineAt(double offset) const {
  const double line =
      lineStarts_.empty()
          ? (offset - padding_) / std::max(1.0, pitch_)
          : static_cast<double>(std::ranges::upper_bound(lineStarts_, offset) - lineStarts_.begin() - 1);
  return static_cast<int>(std::max(0.0, std::min(line, lineCount() - 1.0)));
}

void TableView::measureLines() {
  lineStarts_.clear();
  if (count_ == 0) return;
  pitch_ = lengthOf(templates_.front()->boxInParent().size()) + lengthOf(gap_);
  if (!templateChooser_ && !rowHeight_) return;

  lineStarts_.push_back(padding_);
  // Only the first row of each line is measured, and its length holds for the whole line. One
  // entry more than there are lines is stored, the last being where a further line would start.
  for (int first = 0; first < count_; first += columns_) {
    const double length = rowHeight_ ? rowHeight_(first) : lengthOf(templateOf(first).boxInParent().size());
    // A negative height counts as 0, because `lineAt` does a binary search and needs ascending
    // starts.
    lineStarts_.push_back(lineStarts_.back() + std::max(0.0, length) + lengthOf(gap_));
  }
}

void TableView::updateRows() {
  const int first = lineAt(offset() + kSliver) * columns_;
  const int end = std::min(count_, (lineAt(offset() + lengthOf(size()) - kSliver) + 1) * columns_);
  for (auto entry = shown_.begin(); entry != shown_.end();) {
    if (entry->first >= first && entry->first < end) {
      ++entry;
    } else {
      // The iterator moves on before its entry is taken out. Retiring comes ahead of showing, so
      // the widgets can be reused in the same pass.
      retire(std::move(shown_.extract(entry++).mapped()));
    }
  }

  // Cleared before any filler runs, so that a reload from within one marks the rows stale again
  // for the next pass.
  const bool refill = std::exchange(stale_, false);
  // The count is read anew for each row, as a filler may have lowered it.
  for (int index = first; index < std::min(end, count_); ++index) {
    if (refill || !shown_.contains(index)) stage().log().guard([&] { showRow(index); });
  }
}

/// A row that is in sight already keeps its widget, so that a press on it goes on.
void TableView::showRow(int index) {
  // Looked up before the map is touched: if no template fits, the exception leaves no empty entry
  // in `shown_`.
  const Widget& source = templateOf(index);
  Row& row = shown_[index];
  if (row.source != &source) {
    if (row.widget) retire(row);
    row = takeRow(source);
    content().addChild(row.widget, index);
  }
  // Needed at each showing, since a reused widget still carries the tap handler of its former
  // index.
  bindTap(*row.widget, index);
  place(*row.widget, index);
  filler_(*row.widget, index);
  // The filler may have resized it.
  place(*row.widget, index);
}

TableView::Row TableView::takeRow(const Widget& source) {
  // A spare fits only if it was cloned from the very same template; the address serves as the key.
  const auto found = std::ranges::find(spare_, &source, &Row::source);
  if (found == spare_.end()) return {source.clone(), &source};
  Row row = std::move(*found);
  spare_.erase(found);
  return row;
}

void TableView::retire(Row row) {
  row.widget->removeFromParent();
  spare_.push_back(std::move(row));
}

/// Along the list a row lies at the start of its line; across it, the columns are centred together.
void TableView::place(Widget& row, int index) {
  const Rect box = row.boxInParent();
  const auto breadthOf = [this](Size size) { return isVertical() ? size.width : size.height; };
  const double columnPitch = breadthOf(box.size()) + breadthOf(gap_);
  // Three columns of 100 with gap 5 in a breadth of 320 leave (320 - 315 + 5) / 2 = 5 on either
  // side, and start at 5, 110 and 215.
  const double margin = (breadthOf(size()) - columns_ * columnPitch + breadthOf(gap_)) / 2;
  const double across = margin + index % columns_ * columnPitch;
  const double along = lineStart(index / columns_);

  const Vec2 fromTopLeft = isVertical() ? Vec2{across, along} : Vec2{along, across};
  const Vec2 corner{fromTopLeft.x, content().size().height - fromTopLeft.y - box.height};
  // Moves the row by the distance between its present corner and the wanted one, which works
  // wherever its anchor lies.
  row.setPosition(row.position() + corner - box.origin());
}

void TableView::bindTap(Widget& row, int index) {
  // The handler is looked up at the time of the tap, so a row already bound calls the one set
  // last.
  if (rowTapHandler_) row.onTap([this, index] { rowTapHandler_(index); });
}

}  // namespace tripod
