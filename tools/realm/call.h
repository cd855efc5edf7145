#pragma once

#include "data/tables.h"
#include "realm/ledger.h"
#include "realm/world.h"

namespace tripod {
struct Config;
}

namespace tripod::realm {

/// One game command of a logged-in character: its request, its reply and, as a `Ledger`, its gains and losses.
class Call : public Ledger {
 public:
  Call(Character character, const Json& body) : Ledger(std::move(character)), body_(body) {}

  const Character& me() const { return character_; }
  Record role() const { return character_.role(); }
  World& world() const { return character_.world(); }
  const Tables& tables() const { return world().tables(); }
  Random& random() const { return world().random(); }
  Seconds now() const { return world().now(); }

  const Json& body() const { return body_; }
  /// A field of the request; refuses with `kBadParameter` when it is missing or out of range.
  int number(std::string_view field, int least = 0, int most = kLargestParameter) const;
  std::string text(std::string_view field) const;
  /// A field of blank-separated ids; refuses when there are none or one is named twice.
  std::vector<int> ids(std::string_view field) const;

  /// Whether the request's `type` chooses ingots (2) over silver (1).
  bool paysIngots() const { return number("type", 1, 2) == 2; }

  /// The configuration as the client reads it ("model/config.h").
  const Config& config() const;
  /// The `extra` of an event's schedule entry, decoded; refuses with `kEventClosed` unless the event is open now.
  Json openEvent(const std::string& id) const;
  bool isEventOpen(const std::string& id) const;
  /// The price with the discount of that event, while it is listed.
  Amount discounted(const std::string& id, Amount price) const;

  /// Sets a field of `retval`.
  void reply(std::string_view field, Json value) { fields_.set(field, std::move(value)); }
  /// Replies the record's fields of those names, as text.
  void replyFields(const Record& record, std::initializer_list<const char*> names);
  /// Makes a list `retval` itself, or adds all fields of a record to it.
  void replyWhole(const Json& value);
  /// Sends `retval` without the envelope and without `errorno`.
  void dropEnvelope() { enveloped_ = false; }
  bool isEnveloped() const { return enveloped_; }

 private:
  static constexpr int kLargestParameter = 999'999'999;

  const Player& configured() const;

  const Json& body_;
  mutable std::shared_ptr<const Player> configured_;
  bool enveloped_ = true;
};

}  // namespace tripod::realm
