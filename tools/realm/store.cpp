/*
 * Holds all documents in memory and writes them out together as one JSON record. `change` saves a
 * document's earlier state, which `commit` then drops and `rollBack` puts back.
 */
#include "realm/store.h"

#include <stdexcept>

#include "base/files.h"

namespace tripod::realm {

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty() || !std::filesystem::exists(file_)) return;
  const Json state = Json::parse(readFile(file_).value_or("")).value_or(Json());
  if (!state.isRecord()) throw std::runtime_error(file_.string() + " is not a state file");
  documents_.insert(state.fields().begin(), state.fields().end());
}

const Json& Store::read(const std::string& name) const {
  static const Json kAbsent;
  const auto document = documents_.find(name);
  return document == documents_.end() ? kAbsent : document->second;
}

Json& Store::change(const std::string& name) {
  Json& document = documents_[name];
  // Only the first change since a commit is saved here, as `try_emplace` leaves an existing entry
  // alone. A new document is saved as null.
  before_.try_emplace(name, document);
  return document;
}

bool Store::commit() {
  if (!before_.empty() && !file_.empty()) {
    Json state = Json::record();
    for (const auto& [name, document] : documents_) state.set(name, document);
    // After a failed write `before_` is still full, so the caller can roll back.
    if (!replaceFile(file_, state.dump())) return false;
  }
  before_.clear();
  return true;
}

void Store::rollBack() {
  for (auto& [name, document] : std::exchange(before_, {})) {
    // Null marks a document that `change` created.
    if (document.isNull()) {
      documents_.erase(name);
    } else {
      documents_[name] = std::move(document);
    }
  }
}

}  // namespace tripod::realm
