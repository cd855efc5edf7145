#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "data/table.h"

namespace tripod {

/// How numbers are written. Servers may send either form.
enum class Numbers { kPlain, kAsText };

/// A value that travels as text, such as a flag string or a reward string.
template <class T>
concept TextForm = requires(const T& value) {
  T::parse(std::string_view());
  value.text();
};

/// Carries a struct from or to JSON. The struct names its fields once, for both directions:
///
///     void ItemData::fields(Fields& f) { f("item_id", item_id)("amount", amount); }
///
/// A field may be a number, enum, string, `Json`, text form or such a struct, or an optional, vector or `Table` of
/// those. Reading leaves a field as it is when the JSON has none or null; writing leaves out empty optionals.
class Fields {
 public:
  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    if (source_ != nullptr) {
      read((*source_)[name], value);
    } else if (Json json = write(value, numbers_); !json.isNull()) {
      written_.set(name, std::move(json));
    }
    return *this;
  }

  /// A data table's column that may hold null or text: only text counts, and any other value reads as none (the
  /// field's empty value), so a number written there does not switch on what a text would.
  template <class T>
  Fields& nullable(std::string_view name, T& value) {
    if (source_ == nullptr) return (*this)(name, value);
    if (const Json& json = (*source_)[name]; json.isText()) {
      take(json, value);
    } else if (!json.isNull()) {
      value = T{};
    }
    return *this;
  }

  /// For a struct that travels as a list: names the next element.
  template <class T>
  Fields& element(T& value) {
    if (source_ != nullptr) {
      read(source_->at(next_element_++), value);
    } else {
      written_.push(write(value, numbers_));
    }
    return *this;
  }

  template <class T>
  static void read(const Json& json, T& value) {
    if (!json.isNull()) take(json, value);
  }

  template <class T>
  static Json write(T& value, Numbers numbers) {
    if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
      return writeNumber(static_cast<double>(value), numbers);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
      return value;
    } else if constexpr (TextForm<T>) {
      return value.text();
    } else if constexpr (requires { value.has_value(); }) {
      return value ? write(*value, numbers) : Json();
    } else if constexpr (requires { value.begin(); }) {
      Json list = Json::list();
      for (auto item : value) list.push(write(item, numbers));
      return list;
    } else {
      Fields writer(nullptr, numbers);
      value.fields(writer);
      return std::move(writer.written_);
    }
  }

 private:
  Fields(const Json* source, Numbers numbers) : source_(source), numbers_(numbers) {}

  static Json writeNumber(double value, Numbers numbers);
  static void take(const Json& json, bool& value) { value = json.toBool(); }
  static void take(const Json& json, int& value) { value = json.toInt(); }
  static void take(const Json& json, std::int64_t& value) { value = json.toInt64(); }
  static void take(const Json& json, double& value) { value = json.toNumber(); }
  static void take(const Json& json, std::string& value) { value = json.toText(); }
  static void take(const Json& json, Json& value) { value = json; }

  template <class T>
  static void take(const Json& json, std::optional<T>& value) {
    take(json, value.emplace());
  }

  template <class T>
  static void take(const Json& json, std::vector<T>& list) {
    list.clear();
    list.reserve(json.items().size());
    for (const Json& item : json.items()) read(item, list.emplace_back());
  }

  template <class T, int FirstKey>
  static void take(const Json& json, Table<T, FirstKey>& table) {
    take(json, table.rows);
  }

  template <class T>
  static void take(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(json.toInt());
    } else if constexpr (TextForm<T>) {
      value = T::parse(json.toText());
    } else {
      Fields reader(&json, Numbers::kPlain);
      value.fields(reader);
    }
  }

  const Json* source_;
  Numbers numbers_;
  Json written_ = Json::record();
  std::size_t next_element_ = 0;
};

/// Overwrites the fields that the JSON carries and keeps the others. Also takes a single field:
/// `updateRecord(role.first_guide, retval["first_guide"])`.
template <class T>
void updateRecord(T& record, const Json& json) {
  Fields::read(json, record);
}

/// A fresh struct, or a vector of them; what the JSON lacks keeps its default.
template <class T>
T readRecord(const Json& json) {
  T record{};
  updateRecord(record, json);
  return record;
}

template <class T>
Json writeRecord(T record, Numbers numbers = Numbers::kPlain) {
  return Fields::write(record, numbers);
}

}  // namespace tripod
