#pragma once

#include <functional>

#include "base/json.h"
#include "model/gains.h"

namespace tripod {

/// A decoded reply as a sender's handler gets it.
struct Reply {
  /// The whole envelope; null after a network failure.
  Json body;
  /// What the remoting client has already applied to the player. Empty for a background call.
  Gains gains;
  /// Whether it passed the envelope checks. Only `alwaysCallback` and background handlers see one that did not.
  bool ok = false;

  const Json& retval() const { return body["retval"]; }
  /// A field of `retval`.
  const Json& operator[](std::string_view key) const { return retval()[key]; }
  bool hasRetval() const { return !retval().isNull(); }
  /// Whether `retval` is a record or a list.
  bool hasObject() const { return retval().isRecord() || retval().isList(); }
  /// Whether `retval` carries `items_list`: the remoting client adds one, empty or not, to every record.
  bool hasItemsList() const { return retval().isRecord(); }
  /// Whether `retval` says in so many words that all went well.
  bool isConfirmed() const { return retval()["errorno"] == Json(0); }
};

using ReplyHandler = std::function<void(const Reply&)>;

/// The busy overlay of a call. It shows only if the request goes out, and leaves when the reply comes.
enum class Overlay { kNone, kTransparent, kHint };

struct CallOptions {
  Overlay overlay = Overlay::kNone;
  /// Also calls the handler after an error, while its box shows; never for the top-up offer.
  bool alwaysCallback = false;
  /// Called when the call has failed for good: its error box has closed, and nothing is sent again.
  std::function<void()> onGiveUp;
  /// A game error that the handler deals with itself: no box shows, and the handler gets the reply.
  int ownError = 0;
};

/// A reply has put items into the bag.
struct ItemsGained {
  static constexpr auto kMethod = "inc_item";
};

}  // namespace tripod
