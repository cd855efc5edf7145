#include "drive/driver.h"

namespace tripod {

void Driver::login() {
  enterGame();
}

}  // namespace tripod
