/*
 * Looks up the coloured picture at construction; get caches the grey form and returns references
 * into this object.
 */
#include "engine/named_picture.h"

namespace tripod {

NamedPicture::NamedPicture(Pictures& pictures, std::string_view name) : pictures_(&pictures), name_(name) {
  if (!name_.empty()) colored_ = pictures.get(name_);
}

const Picture& NamedPicture::get(bool grey) const {
  if (!grey || !colored_) return colored_;
  if (!grey_) grey_ = pictures_->grey(name_);
  return grey_;
}

}  // namespace tripod
