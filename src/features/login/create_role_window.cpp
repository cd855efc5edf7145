/*
 * Slides the four lords in and turns a tap on one of them into the naming popup. From there
 * signals carry the road on: `RoleRegistered` closes the popup and starts the initial loads, and
 * `DataLoaded` leads home.
 */
#include "features/login/create_role_window.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/actions.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "features/login/create_role_input_name.h"
#include "features/login/enter_home.h"
#include "proxy/data_init.h"
#include "proxy/role_proxy.h"

namespace tripod {
namespace {

constexpr int kLords = 4;
constexpr double kFirstDelay = 0.1;
constexpr double kDelayStep = 0.15;
constexpr double kSlideSeconds = 0.4;
constexpr double kSlidePeriod = 0.5;
constexpr double kHalfBand = 90;
/// The opening movie's pictures and its battle's effect sheet and damage fonts: the movie is not seen again.
constexpr const char* kMoviePictures[] = {"images/movie_1.png",    "images/movie_2.png", "images/movie_4.png",
                                          "images/movie_bars.png", "movie_tripod.png",   "fx_slash.png",
                                          "fonts/dec_hp.png",      "fonts/crit_hit.png"};

}  // namespace

void CreateRoleWindow::create(const WindowParams&) {
  for (int id = 1; id <= kLords; ++id) {
    // `moveBy` is relative, so the layout has to hold odd lords one design width left of their
    // place and even lords one to the right. Lord 1 starts after 0.1 s, lord 4 after 0.1 + 3 *
    // 0.15 = 0.55 s.
    const Vec2 way{id % 2 == 1 ? kDesignSize.width : -kDesignSize.width, 0};
    lord(id).runAction(act::sequence({act::delay(kFirstDelay + (id - 1) * kDelayStep),
                                      act::easeElasticOut(act::moveBy(kSlideSeconds, way), kSlidePeriod)}));
  }
  find("pnl_click").onTouch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::kEnded) chooseAt(ui().toLocal(touch.point).y);
  });
  listen<RoleRegistered>([this] {
    get<CreateRoleInputName>().hide();
    get<DataInit>().init();
  });
  listen<DataLoaded>([this] { enterHome(client()); });
}

void CreateRoleWindow::chooseAt(double y) {
  for (int id = 1; id <= kLords; ++id) {
    // Only the height counts, so a tap beside a picture chooses it too. With a lord at y = 500,
    // taps strictly between 410 and 590 hit; outside all bands nothing happens.
    if (std::abs(y - lord(id).position().y) < kHalfBand) return get<CreateRoleInputName>().show(id);
  }
}

void CreateRoleWindow::onEnter(const WindowParams&) {
  hideBars();
  for (const char* picture : kMoviePictures) stage().pictures().drop(picture);
}

Widget& CreateRoleWindow::lord(int id) const {
  return find(fmt::format("img_{}", id));
}

}  // namespace tripod
