/*
 * Reads a request's fields, refusing bad ones, looks up events and discounts, and fills the reply.
 * The event methods share one model of the configuration, made on first use and kept for the whole
 * call, so they all judge by the same moment.
 */
#include "realm/call.h"

#include <set>

#include "base/numbers.h"
#include "model/activity_config.h"
#include "model/player.h"

namespace tripod::realm {

int Call::number(std::string_view field, int least, int most) const {
  const auto value = body_[field].optInt64();
  require(value && *value >= least && *value <= most, Error::kBadParameter);
  return static_cast<int>(*value);
}

std::string Call::text(std::string_view field) const {
  const auto value = body_[field].optText();
  require(value.has_value(), Error::kBadParameter);
  return *value;
}

std::vector<int> Call::ids(std::string_view field) const {
  const NumberList list = NumberList::parse(text(field));
  std::vector<int> ids(list.begin(), list.end());
  // A set drops repeats: "3 5 3" leaves two of three ids and is refused.
  require(!ids.empty() && std::set(ids.begin(), ids.end()).size() == ids.size(), Error::kBadParameter);
  return ids;
}

const Player& Call::configured() const {
  if (!configured_) configured_ = me().configuredPlayer();
  return *configured_;
}

const Config& Call::config() const {
  return configured().config;
}

bool Call::isEventOpen(const std::string& id) const {
  return checkActivityOpened(configured(), getActivityConfig(configured(), id)).open;
}

Json Call::openEvent(const std::string& id) const {
  require(isEventOpen(id), Error::kEventClosed);
  // An `extra` that does not parse gives null.
  return Json::parse(getActivityConfig(configured(), id)->extra).value_or(Json());
}

Amount Call::discounted(const std::string& id, Amount price) const {
  const ActivityConfig* entry = getActivityConfig(configured(), id);
  // `extra` holds tenths of the price: 250 with "8" becomes 200. Multiplying first matters, as 8 /
  // 10 in integers is 0.
  return checkActivityShow(configured(), entry) ? price * toInt(entry->extra) / 10 : price;
}

void Call::replyFields(const Record& record, std::initializer_list<const char*> names) {
  for (const char* name : names) reply(name, numbersAsText(record.json()[name]));
}

void Call::replyWhole(const Json& value) {
  // A list replaces the fields set before it, whereas a record's fields join them.
  if (value.isList()) fields_ = value;
  for (const auto& [field, inner] : value.fields()) reply(field, inner);
}

}  // namespace tripod::realm
