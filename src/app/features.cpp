#include "app/features.h"

namespace tripod {

void registerFeatures([[maybe_unused]] Client& client) {}

}  // namespace tripod
