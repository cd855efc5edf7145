#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/log.h"
#include "data/fields.h"
#include "model/player.h"

namespace tripod {

/// The player's entities of one kind, in the server's order; gains are appended.
template <class Object>
class Container {
 public:
  using Data = typename Object::Data;
  using Pointer = std::shared_ptr<Object>;
  using List = std::vector<Pointer>;

  explicit Container(const Player& player) : player_(player) {}

  /// Replaces the content by one object for each record of the list.
  void init(const Json& list) {
    data.clear();
    for (const Json& record : list.items()) add(readRecord<Data>(record));
  }

  /// The list that `init` takes.
  Json toJson(Numbers numbers = Numbers::kPlain) const {
    Json list = Json::list();
    for (const Pointer& object : data) list.push(writeRecord(object->data, numbers));
    return list;
  }

  /// An object of a type without a row is kept, and shows the placeholder row.
  Pointer add(Data record) {
    Pointer object = data.emplace_back(std::make_shared<Object>(player_, std::move(record)));
    if (object->info().id == 0) player_.log.cclog("No data row for the object type {}", object->data.typeId());
    return object;
  }

  /// The objects that pass the test, in order.
  template <class Test>
  List where(Test test) const {
    List found;
    for (const Pointer& object : data) {
      if (test(*object)) found.push_back(object);
    }
    return found;
  }

  /// The first object that passes the test, or null.
  template <class Test>
  Pointer firstWhere(Test test) const {
    for (const Pointer& object : data) {
      if (test(*object)) return object;
    }
    return nullptr;
  }

  /// Every object of that type.
  List ofType(int typeId) const {
    return where([&](const Object& object) { return object.data.typeId() == typeId; });
  }

  List data;

 protected:
  const Player& player() const { return player_; }

 private:
  const Player& player_;
};

}  // namespace tripod
