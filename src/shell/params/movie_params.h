#pragma once

namespace tripod {

/// Opens "movie" at a scene, the number of its picture.
struct MovieParams {
  int scene = 1;
};

}  // namespace tripod
