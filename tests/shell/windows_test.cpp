/*
 * Checks the life of a window as `WindowFactory` replaces one with another. The screens write
 * their callbacks into a shared `Calls` service, and the tests compare that list in exact order,
 * so a missing, extra or misplaced call fails. Reading the list with `take` also empties it, so
 * each comparison covers only what happened since the last one.
 */
#include "engine/stage.h"
#include "engine/widgets/panel.h"
#include "shell/float_texts.h"
#include "shell/params/movie_params.h"
#include "shell/window.h"
#include "support/game.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the screens below have been told, in order.
class Calls final : public Service {
 public:
  using Service::Service;
  // `std::exchange` leaves an empty list behind and hands over the old one.
  std::vector<std::string> take() { return std::exchange(list, {}); }
  std::vector<std::string> list;
};

class Recorder : public WINDOW {
 public:
  Recorder(Client& client, const char* name) : WINDOW(client, name, "brisko/loading_ui.json") {}

 protected:
  void create(const WindowParams& params) override {
    note("create");
    // Fires once a second for as long as the window lives, so a tick after its removal would show
    // up in the list.
    every(1, [this] { note("tick"); });
    // Covers the whole screen, so a touch anywhere tells which window is in front.
    ui().add<Panel>(kDesignSize).onTap([this] { note("tap"); });
    // `BackParams` serves as the switch for a failing screen: the lookup fails after the timer and
    // the panel have been made.
    if (params.is<BackParams>()) find("no_such_widget");
    listen<PopupClosed>([this] { note("popup_close"); });
  }
  void onEnter(const WindowParams&) override { note("enter"); }
  // `remove` tells a window about to be torn down from one that is only put aside.
  void onExit(bool remove) override { note(remove ? "exit" : "keep"); }
  void prepareExit() override { note("prepareExit"); }

 private:
  void note(const std::string& call) { get<Calls>().list.push_back(name() + "." + call); }
};

struct A final : Recorder {
  static constexpr auto kName = "a";
  explicit A(Client& client) : Recorder(client, kName) {}
};

struct B final : Recorder {
  static constexpr auto kName = "b";
  explicit B(Client& client) : Recorder(client, kName) {}
};

/// Named like the root of its layout.
struct Namesake final : WINDOW {
  static constexpr auto kName = "go_charge";
  explicit Namesake(Client& client) : WINDOW(client, kName, "brisko/go_charge_ui.json") {}
};

class Windows : public testing::Test {
 protected:
  Windows() {
    windows.add<A>();
    windows.add<B>();
    // Opens `a` and then discards its calls, so that a test begins with `a` on screen and an empty
    // list.
    windows.replaceWindow("a");
    calls.take();
  }

  // Must stay first: members are initialised in order, and the next two are fetched from the game.
  Game game;
  WindowFactory& windows = game.get<WindowFactory>();
  Calls& calls = game.get<Calls>();
};

TEST_F(Windows, ATeardownEndsTheTimersAndTheNextOpeningCreatesAgain) {
  windows.replaceWindow("b");
  // Just over one period of the timer, so `b` ticks once. A tick from `a` here would mean that its
  // timer outlived it.
  game.wait(1.1);
  windows.replaceWindow("a");
  EXPECT_THAT(calls.take(), ElementsAre("a.exit", "a.prepareExit", "b.create", "b.enter", "b.tick", "b.exit",
                                        "b.prepareExit", "a.create", "a.enter"));
}

TEST_F(Windows, AScreensNameAppearsOnceInAPath) {
  windows.add<Namesake>();
  windows.replaceWindow(Namesake::kName);
  EXPECT_EQ(game.findAll(Namesake::kName).size(), 1);
}

TEST_F(Windows, AKeptWindowHearsNothingAndComesBackOnTop) {
  windows.replaceWindow("b", {}, Leave::kKeep);
  game.client().signals().emit(PopupClosed{});
  windows.replaceWindow("a", {}, Leave::kKeep);
  game.touch({320, 480});
  // The hidden `b` gets neither the signal sent before it opened nor the touch, and `a` returns
  // with `enter` but no second `create`.
  EXPECT_THAT(calls.take(),
              ElementsAre("a.keep", "b.create", "b.enter", "b.popup_close", "b.keep", "a.enter", "a.tap"));

  game.client().signals().emit(LoggedOut{});
  // Logging out tears down the kept `b`, which has already had its `keep` and so hears only
  // `prepareExit`.
  EXPECT_THAT(calls.take(), ElementsAre("b.prepareExit"));
}

TEST_F(Windows, OnlyARealChangeIsAnnouncedAndClearsTheFloatTexts) {
  const Scope scope;
  int announced = 0;
  for (const char* name : {"a", "b"}) game.client().stage().notifications().observe(scope, name, [&] { ++announced; });
  game.get<FloatTexts>().showFloatlabel("银两+5");

  windows.replaceWindow("a");
  EXPECT_TRUE(game.isVisible("float_text"));
  windows.replaceWindow("not_registered");
  // Opening the current window again only enters it anew, and an unknown name does nothing.
  EXPECT_THAT(calls.take(), ElementsAre("a.enter"));
  EXPECT_EQ(announced, 0);

  windows.replaceWindow("b");
  EXPECT_FALSE(game.isVisible("float_text"));
  EXPECT_EQ(announced, 1);
}

TEST_F(Windows, AScreenThatFailsIsReportedAndThePlayerLandsOnAWorkingOne) {
  game.expectReports();
  // `a` is put aside and not removed, and must be back on screen once `b` has failed.
  windows.replaceWindow("b", BackParams{}, Leave::kKeep);
  EXPECT_THAT(game.log().reports(), ElementsAre(testing::HasSubstr("no_such_widget")));
  EXPECT_EQ(game.window(), "a");
  EXPECT_FALSE(game.isVisible("b"));
}

TEST_F(Windows, ParametersOfATypeThatTheScreenNeverAsksForAreReported) {
  game.expectReports();
  windows.replaceWindow("b", PageParams{2});
  // `b` is already open here, so this is a second entry with other parameters, and it is reported
  // as well.
  windows.replaceWindow("b", MovieParams{});
  // `UpdateParams` goes unreported, although the screen asks only for `BackParams`.
  windows.replaceWindow("a", UpdateParams{});
  EXPECT_THAT(game.log().reports(), ElementsAre(HasSubstr("b was opened with tripod::PageParams"),
                                                HasSubstr("b was opened with tripod::MovieParams")));
  EXPECT_EQ(game.window(), "a");
}

}  // namespace
}  // namespace tripod
