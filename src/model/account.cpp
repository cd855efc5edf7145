#include "model/account.h"

#include "data/fields.h"

namespace tripod {

void RealmInfo::fields(Fields& f) {
  f("id", id)("name", name)("ip", ip)("desc", desc);
}

}  // namespace tripod
