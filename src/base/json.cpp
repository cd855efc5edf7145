#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/numbers.h"

namespace tripod {
namespace {

/// Deeper documents are refused, because values are copied and destroyed by recursion.
constexpr std::size_t kMaxDepth = 100;

const Json& nullValue() {
  static const Json null;
  return null;
}

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<Json> result;
  std::string error = "nested too deeply";

  bool null() override { return add(Json()); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::record()); }
  bool start_array(std::size_t) override { return open(Json::list()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& key) override {
    open_.back().first = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& problem) override {
    error = problem.what();
    return false;
  }

 private:
  bool open(Json container) {
    open_.emplace_back("", std::move(container));
    return open_.size() <= kMaxDepth;
  }

  bool close() {
    Json container = std::move(open_.back().second);
    open_.pop_back();
    return add(std::move(container));
  }

  bool add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (auto& [key, container] = open_.back(); container.isList()) {
      container.push(std::move(value));
    } else {
      container.set(key, std::move(value));
    }
    return true;
  }

  /// The unfinished containers, each with the key of its next field.
  std::vector<Json::Field> open_;
};

nlohmann::ordered_json toLibrary(const Json& value) {
  if (value.isBool()) return value.toBool();
  if (value.isText()) return value.toText();
  if (value.isNumber()) {
    if (static_cast<double>(value.toInt64()) == value.toNumber()) return value.toInt64();
    return value.toNumber();
  }
  if (value.isList()) {
    auto list = nlohmann::ordered_json::array();
    for (const Json& item : value.items()) list.push_back(toLibrary(item));
    return list;
  }
  if (value.isRecord()) {
    auto record = nlohmann::ordered_json::object();
    for (const auto& [key, field] : value.fields()) record[key] = toLibrary(field);
    return record;
  }
  return nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::kBool), number_(value ? 1 : 0) {}
Json::Json(double value) : kind_(std::isfinite(value) ? Kind::kNumber : Kind::kNull), number_(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
Json::Json(std::initializer_list<Field> fields) : kind_(Kind::kRecord), fields_(fields) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, so that a value can be replaced by one of its own parts.
Json& Json::operator=(const Json& other) {
  return *this = Json(other);
}

Json Json::record() {
  Json result;
  result.kind_ = Kind::kRecord;
  return result;
}

Json Json::list(std::vector<Json> items) {
  Json result;
  result.kind_ = Kind::kList;
  result.items_ = std::move(items);
  return result;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
  Builder builder;
  if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::dump() const {
  return toLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, value] : fields_) {
    if (name == key) return value;
  }
  return nullValue();
}

const Json& Json::at(std::size_t index) const {
  return index < items_.size() ? items_[index] : nullValue();
}

std::optional<double> Json::optNumber() const {
  if (isNumber() || isBool()) return number_;
  return isText() ? parseNumber(text_) : std::nullopt;
}

std::optional<int> Json::optInt() const {
  const auto number = optNumber();
  return number ? std::optional(clampToInt(*number)) : std::nullopt;
}

std::optional<std::int64_t> Json::optInt64() const {
  const auto number = optNumber();
  return number ? std::optional(clampToInt64(*number)) : std::nullopt;
}

std::optional<std::string> Json::optText() const {
  if (isText()) return text_;
  if (isNumber()) return numberToText(number_);
  return std::nullopt;
}

std::string Json::toText(std::string_view fallback) const {
  return optText().value_or(std::string(fallback));
}

std::vector<int> Json::toInts() const {
  std::vector<int> values;
  for (const Json& item : items_) values.push_back(item.toInt());
  return values;
}

std::vector<double> Json::toNumbers() const {
  std::vector<double> values;
  for (const Json& item : items_) values.push_back(item.toNumber());
  return values;
}

std::vector<std::string> Json::toTexts() const {
  std::vector<std::string> values;
  for (const Json& item : items_) values.push_back(item.toText());
  return values;
}

Json& Json::field(std::string_view key) {
  if (!isRecord()) *this = record();
  for (auto& [name, value] : fields_) {
    if (name == key) return value;
  }
  return fields_.emplace_back(key, Json()).second;
}

void Json::set(std::string_view key, Json value) {
  field(key) = std::move(value);
}

void Json::erase(std::string_view key) {
  std::erase_if(fields_, [key](const Field& field) { return field.first == key; });
}

void Json::push(Json item) {
  if (!isList()) *this = list();
  items_.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  if (kind_ != other.kind_) return false;
  return isNull() || (number_ == other.number_ && text_ == other.text_ && items_ == other.items_ &&
                      std::ranges::is_permutation(fields_, other.fields_));
}

}  // namespace tripod
