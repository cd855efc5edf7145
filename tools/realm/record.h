#pragma once

#include "base/json.h"
#include "data/flag_string.h"
#include "data/number_list.h"
#include "data/units.h"

namespace tripod::realm {

class Store;

/// The value with every number in it, however deep, turned into text.
Json numbersAsText(const Json& value);

/// A handle to one record of the stored state, whose fields have the names that they have on the wire. It is cheap to
/// copy and never dangles. A missing record or field reads as 0 or "", and comes into being when it is written.
class Record {
 public:
  Record(Store& store, std::string document) : store_(&store), document_(std::move(document)) {}

  Amount operator[](std::string_view field) const { return json()[field].toInt64(); }
  std::string text(std::string_view field) const { return json()[field].toText(); }
  FlagString flags(std::string_view field) const { return FlagString(text(field)); }
  NumberList numbers(std::string_view field) const { return NumberList::parse(text(field)); }
  /// The whole record; the reference lasts until the next write.
  const Json& json() const;
  bool exists() const { return !json().isNull(); }

  void set(std::string_view field, Json value) const;
  /// Sets each of the fields given.
  void set(Json fields) const;
  /// Sets those of the fields given that are missing, and returns the record.
  Record withDefaults(const Json& fields) const;
  /// Returns the new value.
  Amount add(std::string_view field, Amount amount = 1) const;
  /// Sets one character of a flag string.
  void setFlag(std::string_view field, int position, int digit = 1) const;
  /// Sets the flag, or refuses with `kAlreadyClaimed` when it is set.
  void claim(std::string_view field, int position) const;
  /// The same for a field that is 0 or 1.
  void claim(std::string_view field) const;
  /// Counts one more use, or refuses with `kNoTimesLeft` when there have been `most`.
  void countUse(std::string_view field, Amount most) const;
  /// Sets one of the field's blank-separated numbers.
  void setNumber(std::string_view field, int position, int value) const;
  /// Removes the record from its parent.
  void erase() const;

  /// A record within this one. Collections are records whose keys are ids.
  Record child(std::string key) const;
  Record child(Amount id) const { return child(std::to_string(id)); }
  /// The child; refuses with `kNotFound` when there is none.
  Record get(Amount id) const;
  /// In the order in which they were made.
  std::vector<Record> children() const;
  /// The children's values.
  Json list() const;
  int size() const { return static_cast<int>(json().fields().size()); }

  /// The record as a server with a database sends it: every number as text.
  Json wire() const;
  /// The children as a list, in that form.
  Json wireList() const { return numbersAsText(list()); }

 private:
  Json& change() const;

  Store* store_;
  std::string document_;
  std::vector<std::string> path_;
};

}  // namespace tripod::realm
