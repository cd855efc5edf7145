/*
 * Keeps JSON documents as trees of `Json` values. Text comes in through the nlohmann parser, whose
 * events `Json::Builder` turns into a tree, and goes out through `write`, which walks that tree by
 * recursion. A record holds its fields in a vector, in the order they were added, and a large one
 * also has a hash index of their positions, which must be updated with every field added or
 * erased. Reading what is not there gives null or nothing instead of failing, while `field` and
 * `push` turn a value of another kind into the container they need.
 */
#include "base/json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "base/numbers.h"

namespace tripod {
namespace {

/// Deeper documents are refused, because values are copied and destroyed by recursion.
constexpr std::size_t kMaxDepth = 100;

// One shared null that lives until the program ends, so that lookups can return a reference even
// when they find nothing.
const Json& nullValue() {
  static const Json null;
  return null;
}

/// Small records are searched from the front; from this size on they keep an index.
constexpr std::size_t kIndexedFrom = 16;

// Counts the calls of `isKey` on each thread separately, so it needs no lock. The scan in
// `erase_if` compares names directly and is not counted.
thread_local std::uint64_t comparedKeys = 0;

/// SipHash-1-3 under a key drawn once per process, so that a sender cannot choose names that all meet in one slot.
class KeyHash {
 public:
  KeyHash() {
    std::random_device entropy;
    // The device yields 32 bits at a time, so two draws fill one word of the key.
    for (std::uint64_t& word : key_) word = (std::uint64_t{entropy()} << 32) | entropy();
  }

  std::uint64_t operator()(std::string_view text) const {
    std::array<std::uint64_t, 4> v{key_[0] ^ 0x736f6d6570736575, key_[1] ^ 0x646f72616e646f6d,
                                   key_[0] ^ 0x6c7967656e657261, key_[1] ^ 0x7465646279746573};
    const auto mix = [&](std::uint64_t word) {
      v[3] ^= word;
      round(v);
      v[0] ^= word;
    };
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) mix(wordAt(text, at, 8));
    // The last word holds the 0 to 7 bytes left over, with the text's length in its top byte. An
    // 11-byte name mixes one full word, then three bytes together with 11 << 56. The length keeps
    // "a" apart from "a" followed by a NUL.
    mix(wordAt(text, at, text.size() - at) | (std::uint64_t{text.size()} << 56));
    v[2] ^= 0xff;
    for (int i = 0; i < 3; ++i) round(v);
    return v[0] ^ v[1] ^ v[2] ^ v[3];
  }

 private:
  static std::uint64_t wordAt(std::string_view text, std::size_t at, std::size_t length) {
    std::uint64_t word = 0;
    // The first byte goes lowest on any machine. The cast to unsigned keeps a byte such as 0xff
    // from spreading its sign over the higher bits.
    for (std::size_t i = 0; i < length; ++i) word |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
    return word;
  }

  static void round(std::array<std::uint64_t, 4>& v) {
    v[0] += v[1];
    v[1] = std::rotl(v[1], 13) ^ v[0];
    v[0] = std::rotl(v[0], 32);
    v[2] += v[3];
    v[3] = std::rotl(v[3], 16) ^ v[2];
    v[0] += v[3];
    v[3] = std::rotl(v[3], 21) ^ v[0];
    v[2] += v[1];
    v[1] = std::rotl(v[1], 17) ^ v[2];
    v[2] = std::rotl(v[2], 32);
  }

  std::array<std::uint64_t, 2> key_{};
};

std::size_t hashOf(std::string_view key) {
  // Made on first use and then shared by all threads. The hashes differ from one process to the
  // next, so they must not be stored or sent.
  static const KeyHash hash;
  return hash(key);
}

bool isKey(const Json::Field& field, std::string_view key) {
  ++comparedKeys;
  return field.first == key;
}

/// The length of the well-formed UTF-8 sequence that starts at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  // A byte past the end reads as 0, which is no continuation byte, so a sequence cut short fails
  // in `follows` without a bounds check of its own.
  const auto byte = [&](std::size_t offset) {
    return at + offset < text.size() ? unsigned{static_cast<unsigned char>(text[at + offset])} : 0U;
  };
  const auto follows = [&](std::size_t offset, unsigned least = 0x80, unsigned most = 0xbf) {
    return byte(offset) >= least && byte(offset) <= most;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // 0xc0 and 0xc1 are left out because they could only begin an overlong form of an ASCII
  // character.
  if (lead >= 0xc2 && lead <= 0xdf) return follows(1) ? 2 : 0;
  if (lead >= 0xe0 && lead <= 0xef) {
    // After 0xe0 a second byte below 0xa0 would be overlong, and after 0xed one above 0x9f would
    // be a surrogate. So e2 82 ac gives 3, and ed a0 80 gives 0.
    const bool second = lead == 0xe0 ? follows(1, 0xa0) : lead == 0xed ? follows(1, 0x80, 0x9f) : follows(1);
    return second && follows(2) ? 3 : 0;
  }
  if (lead >= 0xf0 && lead <= 0xf4) {
    // The same for four bytes: the bound after 0xf0 excludes overlong forms, and the one after
    // 0xf4 excludes code points above U+10FFFF.
    const bool second = lead == 0xf0 ? follows(1, 0x90) : lead == 0xf4 ? follows(1, 0x80, 0x8f) : follows(1);
    return second && follows(2) && follows(3) ? 4 : 0;
  }
  return 0;
}

char shortEscape(char control) {
  switch (control) {
    case '\b': return 'b';
    case '\t': return 't';
    case '\n': return 'n';
    case '\f': return 'f';
    case '\r': return 'r';
    default: return 0;
  }
}

/// Quoted and escaped as the library writes it. Invalid UTF-8, which is rare, is left to the library to replace.
void writeText(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const char letter = text[at];
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
      // Takes back only what this call has appended, since `out` may already hold the document up
      // to here. The library then writes the whole string anew.
      out.resize(start);
      out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
    }
    if (length > 1) {
      out.append(text.substr(at, length));
    } else if (letter == '"' || letter == '\\') {
      out += '\\';
      out += letter;
    } else if (static_cast<unsigned char>(letter) >= 0x20) {
      out += letter;
    } else if (const char named = shortEscape(letter); named != 0) {
      out += '\\';
      out += named;
    } else {
      out += "\\u00";
      out += kHex[static_cast<unsigned char>(letter) >> 4];
      out += kHex[letter & 0xf];
    }
    at += length;
  }
  out += '"';
}

void writeNumber(double number, std::string& out) {
  const std::int64_t whole = clampToInt64(number);
  // A number that survives the trip through an integer is written without a fraction, so 3.0
  // becomes 3. One such as 0.5 does not survive it and is left to the library.
  if (static_cast<double>(whole) != number) {
    out += nlohmann::json(number).dump();
    return;
  }
  // The longest 64-bit integer takes 20 characters with its sign, so the conversion always fits.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
  out.append(digits.data(), end);
}

}  // namespace

/// Builds a `Json` from the parser's events, each value in its place.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json result;
  // Preset because `open` stops the parser by returning false, which brings no `parse_error`
  // event. A syntax error overwrites it.
  std::string error = "nested too deeply";

  bool null() override { return add(Json()); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(record()); }
  bool start_array(std::size_t) override { return open(list()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  // Keeps the name until its value arrives. Names inside a nested record may overwrite it, because
  // by then `open` has already placed that record in its field.
  bool key(string_t& key) override {
    key_ = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& problem) override {
    error = problem.what();
    return false;
  }

 private:
  /// The place of the next value.
  Json& next() {
    // With no container open, the value is the document itself.
    if (open_.empty()) return result;
    Json& container = *open_.back();
    // A repeated name finds the existing field, so the last value wins but stays at the first
    // one's position.
    if (container.isRecord()) return container.field(key_);
    container.items_.emplace_back();
    return container.items_.back();
  }

  bool add(Json value) {
    next() = std::move(value);
    return true;
  }

  // A container's own place stays put while it is open, since only the innermost one grows.
  bool open(Json container) {
    Json& place = next();
    place = std::move(container);
    open_.push_back(&place);
    // A hundred open containers pass, and the next one returns false, which ends the parse.
    return open_.size() <= kMaxDepth;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  // The containers still open, outermost first. They point into `result`, which must therefore
  // stay where it is until the parse is over.
  std::vector<Json*> open_;
  std::string key_;
};

Json::Json() = default;
// A bool lives in `number_` as 1 or 0, where `write` and `optNumber` read it.
Json::Json(bool value) : kind_(Kind::kBool), number_(value ? 1 : 0) {}
// JSON has no notation for NaN or infinity, so these become null. `number_` keeps the odd value
// all the same, which `operator==` has to allow for.
Json::Json(double value) : kind_(std::isfinite(value) ? Kind::kNumber : Kind::kNull), number_(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
Json::Json(std::initializer_list<Field> fields) : kind_(Kind::kRecord) {
  // Going through `set` keeps names unique: of two fields with one name, the later value remains.
  for (const auto& [key, value] : fields) set(key, value);
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, so that a value can be replaced by one of its own parts.
Json& Json::operator=(const Json& other) {
  // The temporary selects the move assignment, so this does not call itself.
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

// Yields either the whole document or nothing, never the part built before a failure. `error` may
// be null and is written only on failure.
std::optional<Json> Json::parse(std::string_view text, std::string* error) {
  Builder builder;
  if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::dump() const {
  std::string out;
  write(out);
  return out;
}

void Json::write(std::string& out) const {
  switch (kind_) {
    case Kind::kNull: out += "null"; break;
    case Kind::kBool: out += number_ != 0 ? "true" : "false"; break;
    case Kind::kNumber: writeNumber(number_, out); break;
    case Kind::kText: writeText(text_, out); break;
    case Kind::kList:
      out += '[';
      for (const Json& item : items_) {
        item.write(out);
        out += ',';
      }
      // Each item leaves a comma behind it, and the last one is removed here. Without the test, an
      // empty list would lose its opening bracket instead.
      if (!items_.empty()) out.pop_back();
      out += ']';
      break;
    case Kind::kRecord:
      out += '{';
      for (const auto& [key, value] : fields_) {
        writeText(key, out);
        out += ':';
        value.write(out);
        out += ',';
      }
      if (!fields_.empty()) out.pop_back();
      out += '}';
      break;
  }
}

const Json::Field* Json::find(std::string_view key) const {
  // No index means a small record, which is searched in order.
  if (index_.empty()) {
    const auto found = std::ranges::find_if(fields_, [key](const Field& field) { return isKey(field, key); });
    return found == fields_.end() ? nullptr : &*found;
  }
  const std::size_t mask = index_.size() - 1;
  // The index size is a power of two, so the mask acts as a remainder and the search wraps from
  // the last slot to the first. It ends because at least half of the slots are free.
  for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
    if (index_[slot] == 0) return nullptr;
    // Different names can share a slot, so the name itself decides, and a mismatch moves on to the
    // next slot.
    if (const Field& field = fields_[index_[slot] - 1]; isKey(field, key)) return &field;
  }
}

// Must follow each append to `fields_`. The 16th field builds an index of 64 slots, fields 17 to
// 32 are placed one by one, and the 33rd, as 66 exceeds 64, rebuilds it with 256.
void Json::indexLast() {
  if (fields_.size() < kIndexedFrom) return;
  // At most half full, so that a search soon meets a free slot.
  if (2 * fields_.size() > index_.size()) return reindex();
  place(static_cast<std::uint32_t>(fields_.size() - 1));
}

void Json::reindex() {
  index_.clear();
  if (fields_.size() < kIndexedFrom) return;
  // Four slots or more for each field leave room to double the record before the next rebuild, so
  // a growing record is rarely indexed afresh.
  index_.resize(std::bit_ceil(4 * fields_.size()));
  for (std::uint32_t position = 0; position < fields_.size(); ++position) place(position);
}

// Needs a free slot and a name that is not yet in the index, since it compares no names.
void Json::place(std::uint32_t position) {
  const std::size_t mask = index_.size() - 1;
  std::size_t slot = hashOf(fields_[position].first) & mask;
  while (index_[slot] != 0) slot = (slot + 1) & mask;
  // Stored one higher than the position, because 0 marks a free slot.
  index_[slot] = position + 1;
}

// A running total for the calling thread that is not reset here, so a measurement takes the
// difference of two readings.
std::uint64_t Json::comparisons() {
  return comparedKeys;
}

// An absent name, or a value that is no record, gives the shared null, so lookups can be chained
// without a test at each step. The reference to a found field holds only until the record changes.
const Json& Json::operator[](std::string_view key) const {
  const Field* found = find(key);
  return found != nullptr ? found->second : nullValue();
}

const Json& Json::at(std::size_t index) const {
  return index < items_.size() ? items_[index] : nullValue();
}

// A bool counts as 1 or 0 and text is parsed, while null, lists and records have no number.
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

// Unlike `optNumber`, this gives nothing for a bool.
std::optional<std::string> Json::optText() const {
  if (isText()) return text_;
  if (isNumber()) return numberToText(number_);
  return std::nullopt;
}

std::string Json::toText(std::string_view fallback) const {
  return optText().value_or(std::string(fallback));
}

// Gives one entry for each item, so positions match those of the list. A value that is no list has
// no items and gives an empty vector.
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
  // A value of another kind loses its content here and becomes an empty record.
  if (!isRecord()) *this = record();
  if (const Field* found = find(key)) return const_cast<Json&>(found->second);
  // Growth may move the fields, so references obtained earlier must not be used after a new name
  // is added.
  fields_.emplace_back(key, Json());
  indexLast();
  return fields_.back().second;
}

// The value arrives as an object of its own, so it may come from this very record: it is complete
// before `field` moves or discards anything.
void Json::set(std::string_view key, Json value) {
  field(key) = std::move(value);
}

void Json::erase(std::string_view key) {
  // Leaving early spares a rebuild of the index when there is nothing to erase.
  if (find(key) == nullptr) return;
  std::erase_if(fields_, [key](const Field& field) { return field.first == key; });
  // Erasing shifts the positions of all later fields, so the old index would point at the wrong
  // ones.
  reindex();
}

void Json::push(Json item) {
  // As in `field`, a value of another kind is discarded. `item` is already separate from it and
  // survives.
  if (!isList()) *this = list();
  items_.push_back(std::move(item));
}

// A record holds each name once, so equal sizes and a match for every field make the same set of fields.
bool Json::operator==(const Json& other) const {
  if (kind_ != other.kind_) return false;
  // Decided before the numbers are compared, because a null made from NaN still holds it, and NaN
  // equals nothing, not even itself.
  if (isNull()) return true;
  if (number_ != other.number_ || text_ != other.text_ || items_ != other.items_ ||
      fields_.size() != other.fields_.size()) {
    return false;
  }
  // Fields are matched by name, so {"a":1,"b":2} equals {"b":2,"a":1}, whereas the items of a list
  // must agree in order.
  return std::ranges::all_of(fields_, [&](const Field& field) {
    const Field* match = other.find(field.first);
    return match != nullptr && match->second == field.second;
  });
}

}  // namespace tripod
