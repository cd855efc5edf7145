/*
 * Finds its value anew at every access, from a document's name and a path of keys, so a handle
 * holds no pointer into the tree. Reads go through `json`, writes through `change`, and the flag,
 * claim and count functions are built on these two.
 */
#include "realm/record.h"

#include "realm/error.h"
#include "realm/store.h"

namespace tripod::realm {

const Json& Record::json() const {
  const Json* value = &store_->read(document_);
  for (const std::string& key : path_) value = &(*value)[key];
  return *value;
}

Json& Record::change() const {
  Json* value = &store_->change(document_);
  for (const std::string& key : path_) value = &value->field(key);
  return *value;
}

void Record::set(std::string_view field, Json value) const {
  // An equal value is not written, so the document is not opened for change without need.
  if (json()[field] != value) change().set(field, std::move(value));
}

// A copy, since the fields may come from the very document that is written.
void Record::set(Json fields) const {  // NOLINT(performance-unnecessary-value-param)
  for (const auto& [field, value] : fields.fields()) set(field, value);
}

Record Record::withDefaults(const Json& fields) const {
  for (const auto& [field, value] : fields.fields()) {
    if (!json().has(field)) set(field, value);
  }
  return *this;
}

Amount Record::add(std::string_view field, Amount amount) const {
  const Amount sum = (*this)[field] + amount;
  set(field, sum);
  return sum;
}

void Record::setFlag(std::string_view field, int position, int digit) const {
  FlagString changed = flags(field);
  changed.set(position, digit);
  set(field, changed.text());
}

void Record::claim(std::string_view field, int position) const {
  require(!flags(field).isSet(position), Error::kAlreadyClaimed);
  setFlag(field, position);
}

void Record::claim(std::string_view field) const {
  // The count is raised before it is checked. A second claim leaves 2 in the field until the
  // caller rolls the store back.
  require(add(field) == 1, Error::kAlreadyClaimed);
}

void Record::countUse(std::string_view field, Amount most) const {
  // With `most` at 3 the third use passes; the fourth is refused after 4 has been written, which
  // the rollback must undo.
  require(add(field) <= most, Error::kNoTimesLeft);
}

void Record::setNumber(std::string_view field, int position, int value) const {
  NumberList changed = numbers(field);
  changed.set(position, value);
  set(field, changed.text());
}

void Record::erase() const {
  if (!exists()) return;
  if (path_.empty()) {
    // A whole document has no parent to be removed from. Null makes `exists` say no.
    change() = Json();
    return;
  }
  Record parent = *this;
  parent.path_.pop_back();
  parent.change().erase(path_.back());
}

Record Record::child(std::string key) const {
  Record inner = *this;
  inner.path_.push_back(std::move(key));
  return inner;
}

Record Record::get(Amount id) const {
  Record inner = child(id);
  require(inner.exists(), Error::kNotFound);
  return inner;
}

std::vector<Record> Record::children() const {
  std::vector<Record> records;
  // The handles hold keys of their own, so a loop over them may write to the records or erase
  // them.
  for (const auto& field : json().fields()) records.push_back(child(field.first));
  return records;
}

Json Record::wire() const {
  // A missing record goes out as an empty list, not as null.
  return exists() ? numbersAsText(json()) : Json::list();
}

Json Record::list() const {
  Json list = Json::list();
  for (const auto& field : json().fields()) list.push(field.second);
  return list;
}

Json numbersAsText(const Json& value) {
  if (value.isNumber()) return value.toText();
  if (!value.isList() && !value.isRecord()) return value;
  // An empty record goes out as `[]`, too.
  Json converted = Json::list();
  for (const Json& item : value.items()) converted.push(numbersAsText(item));
  for (const auto& [key, field] : value.fields()) converted.set(key, numbersAsText(field));
  return converted;
}

}  // namespace tripod::realm
