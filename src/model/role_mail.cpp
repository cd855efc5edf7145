/*
 * Binds mails and reports to their field names and tells whether a reward is waiting.
 */
#include "model/role_mail.h"

#include <algorithm>

#include "data/fields.h"

namespace tripod {

void Mail::fields(Fields& f) {
  f("id", id)("mail_type", mail_type)("stamp", stamp)("stamp_1", stamp_1)("title", title)("content", content);
  f("reward", reward)("get", get)("type", type)("d_name", d_name)("data", data);
}

void RoleMail::fields(Fields& f) {
  f("list", list)("a_list", a_list);
}

bool RoleMail::getIsNew() const {
  // Reports in `a_list` have no say here; an empty list gives false.
  return std::ranges::any_of(list, &Mail::hasRewardWaiting);
}

}  // namespace tripod
