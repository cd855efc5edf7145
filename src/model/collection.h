#pragma once

#include <algorithm>
#include <string_view>

#include "data/instance_string.h"
#include "model/container.h"

namespace tripod {

/// A container of objects that have instance ids and levels.
template <class Object>
class Collection : public Container<Object> {
 public:
  using Container<Object>::Container;
  using typename Container<Object>::List;
  using typename Container<Object>::Pointer;

  /// Null when there is none with that instance id.
  Pointer find(int id) const {
    return this->firstWhere([&](const Object& object) { return object.id() == id; });
  }

  void remove(int id) { std::erase(this->data, find(id)); }

  /// Adds the objects of an instance string and returns them.
  List inc(std::string_view text) {
    List gained;
    for (const NumberList& instance : InstanceString::parse(text).records) {
      gained.push_back(this->add(Object::Data::gained(instance)));
    }
    return gained;
  }

  /// Removes the objects whose instance ids the text lists.
  void dec(std::string_view text) {
    for (const int id : NumberList::parse(text)) remove(id);
  }

  int getNumberByClass(int grade) const {
    return std::ssize(this->where([&](const Object& object) { return object.info().grade == grade; }));
  }

  /// The highest level; 0 without any object.
  int getLevelFirst() const {
    int highest = 0;
    for (const Pointer& object : this->data) highest = std::max(highest, object->level());
    return highest;
  }
};

/// A collection of objects that troops wear.
template <class Object>
class GearCollection : public Collection<Object> {
 public:
  using Collection<Object>::Collection;

  /// The objects that no troop wears.
  typename Collection<Object>::List getNoEquipList() const {
    return this->where([](const Object& object) { return !object.getEquipInStr(); });
  }
};

}  // namespace tripod
