/*
 * Keeps the texts in a map that is filled once from the file and written back only by a flush that
 * finds the changed flag up. Setting and removing raise the flag only for a real difference, so
 * storing the same value again causes no write.
 */
#include "engine/user_defaults.h"

#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace tripod {

UserDefaults::UserDefaults(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
  load();
}

UserDefaults::~UserDefaults() {
  flush();
}

std::string UserDefaults::get(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? "" : found->second;
}

void UserDefaults::set(const std::string& key, std::string value) {
  if (value.size() > kLongestValue) {
    log_.cclog("the user default \"{}\" of {} bytes is too long to keep", key, value.size());
    return remove(key);
  }
  // An existing entry is left as it was, so the old value is still there to compare. A new key
  // counts as a change even when its value is empty and equals the fresh entry.
  const auto [entry, isNew] = values_.try_emplace(key);
  changed_ = changed_ || isNew || entry->second != value;
  entry->second = std::move(value);
}

void UserDefaults::remove(const std::string& key) {
  if (values_.erase(key) > 0) changed_ = true;
}

bool UserDefaults::flush() {
  if (!changed_) return true;
  Json record = Json::record();
  for (const auto& [key, value] : values_) record.set(key, value);
  changed_ = !replaceFile(file_, record.dump());
  if (changed_) log_.cclog("cannot write the user defaults to {}", file_.string());
  return !changed_;
}

void UserDefaults::load() {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file_, error);
  // The status is that of a link itself, not of its target, so a link fails the regular file test
  // below. A missing file just leaves the store empty.
  if (!std::filesystem::exists(status)) return;
  const bool fits =
      std::filesystem::is_regular_file(status) && std::filesystem::file_size(file_, error) <= kLargestFile;
  const auto record = fits ? Json::parse(readFile(file_).value_or("")) : std::nullopt;
  if (!record || !record->isRecord()) {
    log_.cclog("the user defaults in {} are damaged or too large and have been set aside", file_.string());
    return setAside(file_);
  }
  for (const auto& [key, value] : record->fields()) set(key, value.toText());
  // Loading through `set` has raised the flag, so it is worked out afresh: five fields with one
  // too long leave four values, and the next flush rewrites the file without the fifth.
  changed_ = values_.size() != record->fields().size();
}

}  // namespace tripod
