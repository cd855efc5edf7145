#pragma once

#include <memory>
#include <string>
#include <utility>

#include "data/tables.h"
#include "model/player.h"

namespace tripod {

/// An owned object, or a preview, joined with the row of its type. Nothing is cached: a change to `data` shows at
/// the next call. `Record` names its type through `typeId()`.
template <class Record, class Row, Table<Row> Tables::*kTypes>
class Entity {
 public:
  using Data = Record;

  Entity(const Player& player, Data record) : data(std::move(record)), player_(&player) {}

  /// A placeholder row, whose id is 0, when the type has none.
  const Row& info() const { return (player_->tables.*kTypes)[data.typeId()]; }
  /// The instance id; 0 in previews. Stacks have neither this nor a level.
  int id() const { return data.id; }
  int level() const { return data.level; }
  std::string desc() const { return info().desc; }

  Data data;

 protected:
  const Player& player() const { return *player_; }

 private:
  const Player* player_;
};

}  // namespace tripod
