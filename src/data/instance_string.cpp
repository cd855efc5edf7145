/*
 * Converts between a text of records and a list of them, leaving the numbers within each record to
 * NumberList.
 */
#include "data/instance_string.h"

#include "base/text.h"

namespace tripod {

InstanceString InstanceString::parse(std::string_view text) {
  InstanceString parsed;
  for (const std::string& piece : split(text, ",")) {
    // Records without numbers are dropped, so "3 4,,5 6" yields two records and is written back
    // without the empty piece.
    if (NumberList record = NumberList::parse(piece); !record.empty()) parsed.records.push_back(std::move(record));
  }
  return parsed;
}

std::string InstanceString::text() const {
  std::vector<std::string> pieces;
  for (const NumberList& record : records) pieces.push_back(record.text());
  return join(pieces, ",");
}

}  // namespace tripod
