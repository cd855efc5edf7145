#pragma once

namespace tripod::realm {

/// Rows of assets/content/errors.txt. A code that only one command group gives is named in that group's file:
/// `constexpr Error kNoOpenFight{1702};`.
enum class Error {
  kServerFault = 1,
  kCannotSave = 2,
  kBadParameter = 3,
  kUnknownCommand = 5,
  kItemNotForSale = 100,

  kNoSuchAccount = 201,
  kWrongPassword = 202,
  kAccountTaken = 203,
  kLoginExpired = 204,
  kBadAccountForm = 205,
  kNoSuchRealm = 206,
  kNameTaken = 207,
  kBadName = 208,
  kHasCharacter = 209,
  kNoSuchCharacter = 210,
  kTooManyFailures = 211,

  kNoGold = 1001,
  kNoHonour = 1002,
  kNoActionPoint = 1003,
  kNoHay = 1004,
  kNoOrder = 1005,
  kNoItem = 1006,
  kNoStone = 1007,
  kLevelTooLow = 1008,
  kVipTooLow = 1009,
  kAlreadyClaimed = 1010,
  kNoTimesLeft = 1011,
  kCoolingDown = 1012,
  kNotFound = 1013,
  kConditionNotMet = 1014,
  kAtLimit = 1015,
  kEventClosed = 1016,
  kNoArenaPoints = 1017,
  kNoSoldiers = 1018,
  kInUse = 1020,
  kAlreadyBought = 1021,
  kNotAllowed = 1022,
  kFusionMaterialsShort = 1610,
};

/// Ends a command: whatever it has changed is undone and the client gets the code as `errorno`.
struct Refusal {
  Error error;
};

[[noreturn]] inline void refuse(Error error) {
  throw Refusal{error};
}

inline void require(bool holds, Error otherwise) {
  if (!holds) refuse(otherwise);
}

/// What a lookup such as `tables.BasicItems.find(id)` found; refuses when it found nothing.
template <class Row>
const Row& found(const Row* row, Error otherwise = Error::kNotFound) {
  require(row != nullptr, otherwise);
  return *row;
}

}  // namespace tripod::realm
