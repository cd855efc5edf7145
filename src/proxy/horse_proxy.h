#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proxy/proxy.h"

namespace tripod {

class Fields;
class cHorse;

/// The ridden mounts have been trained in one go, and `RoleHorse` rebuilt.
struct MountsTrained {
  static constexpr auto kMethod = "one_train";
};

/// In the mount messages `mount` is null when the reply names no owned mount.
struct HorseTrained {
  static constexpr auto kMethod = "train";
  std::shared_ptr<cHorse> mount;
};

/// A talent has been opened or re-rolled, or the base attribute changed.
struct HorseTalentsChanged {
  static constexpr auto kMethod = "open";
  std::shared_ptr<cHorse> mount;
  /// The mount has become another type.
  bool retyped = false;
};

/// The inheritance screen tells of the success, only while it is current.
struct HorseInherited {
  static constexpr auto kMethod = "inherit";
  std::shared_ptr<cHorse> mount;
};

/// The wild mount on offer.
struct CatchOffer {
  int horse_id = 0;
  /// When the offer was made, and when the lord last caught one; it is caught while `stamp` <= `catch_stamp`.
  Seconds stamp = 0;
  Seconds catch_stamp = 0;
  /// Refreshes used today.
  int times = 0;

  bool isCaught() const { return stamp <= catch_stamp; }
  void fields(Fields& f);
};

struct CatchOfferShown {
  static constexpr auto kMethod = "catchInfo";
  CatchOffer info;
};

struct CatchOfferRefreshed {
  static constexpr auto kMethod = "catchRefresh";
  /// Each is none when the reply lacks it; the offer then keeps its own.
  std::optional<int> times;
  std::optional<int> horse_id;
  std::optional<Seconds> stamp;
};

/// The offer has been caught. The stable floats the summary of the gains up, only while it is current.
struct HorseCaught {
  static constexpr auto kMethod = "catch";
  /// None when the reply lacks it; the offer then keeps its own.
  std::optional<Seconds> catch_stamp;
  std::string add_str;
};

/// The requests about mounts.
class HorseProxy final : public PROXY {
 public:
  enum class Payment { kSilver = 1, kIngots = 2 };

  using PROXY::PROXY;

  void create() override { load("horse.getList"); }
  /// Trains every ridden mount, and tells the outcome in a box, wherever the player is by then.
  void one_train(Payment type);
  /// One training, for silver or for ingots.
  void train(int id, bool withIngots);
  /// Opens the mount's next talent.
  void open(int id);
  /// Re-rolls talent `index`, 2 to 4.
  void resetGenius(int id, int index, bool withIngots);
  /// Turns the mount into the type of its `change_id`.
  void reset_attribute(int id);
  /// `target` takes over the level of `donor`, which is used up; type 2 for the talents too.
  void inherit(int donor, int target, int type);
  /// Returns false when it has been dropped because another call is pending.
  bool getCatchInfo();
  void refresh();
  void catch_horse();
  /// Releases the mounts for merit, and brings the stable back to show it.
  void free(const std::vector<int>& mounts);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onOneTrainHandler(const Reply& reply);
  void onTalentHandler(const Reply& reply);
};

}  // namespace tripod
