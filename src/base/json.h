#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tripod {

/// A JSON value, and the one lenient reader of what servers and tables deliver.
///
/// Reading never fails: a missing field is null, numeric text counts as a number, a value of the wrong kind reads as
/// the fallback and a number too large for its type is clamped. Finding or adding a field takes the same time however
/// large the record is, so parsing and writing are linear in the text.
class Json {
 public:
  using Field = std::pair<std::string, Json>;

  Json();
  Json(bool value);
  Json(double value);
  template <std::integral T>
  Json(T value) : Json(static_cast<double>(value)) {}
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  /// A record: `Json{{"id", 3}, {"name", "关羽"}}`. A name given twice keeps its first place and its last value.
  Json(std::initializer_list<Field> fields);

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json record();
  static Json list(std::vector<Json> items = {});

  /// Nothing when the text is not JSON; `error` then says where it goes wrong.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
  /// Compact JSON text. Invalid UTF-8 is replaced; numbers keep all their digits.
  std::string dump() const;

  bool isNull() const { return kind_ == Kind::kNull; }
  bool isBool() const { return kind_ == Kind::kBool; }
  bool isNumber() const { return kind_ == Kind::kNumber; }
  bool isText() const { return kind_ == Kind::kText; }
  bool isList() const { return kind_ == Kind::kList; }
  bool isRecord() const { return kind_ == Kind::kRecord; }

  /// Whether the field is there and not null.
  bool has(std::string_view key) const { return !(*this)[key].isNull(); }
  const Json& operator[](std::string_view key) const;
  /// The list's item at a 0-based index, or null.
  const Json& at(std::size_t index) const;
  /// Empty unless this is a list.
  const std::vector<Json>& items() const { return items_; }
  /// In their written order; empty unless this is a record.
  const std::vector<Field>& fields() const { return fields_; }

  std::optional<double> optNumber() const;
  std::optional<int> optInt() const;
  std::optional<std::int64_t> optInt64() const;
  /// Text as it is, a number in its shortest form.
  std::optional<std::string> optText() const;

  double toNumber(double fallback = 0) const { return optNumber().value_or(fallback); }
  /// Clamped to a billion: read stamps and totals with `toInt64`.
  int toInt(int fallback = 0) const { return optInt().value_or(fallback); }
  std::int64_t toInt64(std::int64_t fallback = 0) const { return optInt64().value_or(fallback); }
  std::string toText(std::string_view fallback = "") const;
  /// True for `true` and for any number but 0.
  bool toBool() const { return toNumber() != 0; }

  std::vector<int> toInts() const;
  std::vector<double> toNumbers() const;
  std::vector<std::string> toTexts() const;

  /// The field, added as null when it is missing. A value that is no record becomes an empty one first. The
  /// reference lasts until the next field is added or erased.
  Json& field(std::string_view key);
  void set(std::string_view key, Json value);
  void erase(std::string_view key);
  /// Appends to the list. A value that is no list becomes an empty one first.
  void push(Json item);

  /// Records are equal whatever the order of their fields.
  bool operator==(const Json& other) const;

  /// How many names this thread has compared while searching records: what a large record costs, counted steadily.
  static std::uint64_t comparisons();

 private:
  enum class Kind { kNull, kBool, kNumber, kText, kList, kRecord };
  class Builder;

  const Field* find(std::string_view key) const;
  /// Indexes the field that was added last, or the whole record when the index has grown too full.
  void indexLast();
  void reindex();
  void place(std::uint32_t position);
  void write(std::string& out) const;

  Kind kind_ = Kind::kNull;
  double number_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Field> fields_;
  /// For a large record, an open hash table of its fields: each slot holds a position in `fields_` plus one, or 0.
  std::vector<std::uint32_t> index_;
};

}  // namespace tripod
