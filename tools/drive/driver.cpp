/*
 * Plays the client by hand: input goes to the stage, and frames() then steps it so that the client
 * can react. The waits all end in frames(), which lets requests finish before a step, moves the
 * manual clock on and calls the watcher. A server started here runs on that same clock, so both
 * sides agree on the time. Restarting replaces the client and its network, while the clock, the
 * server, the home folder and the frame count stay.
 */
#include "drive/driver.h"

#include <cmath>

#include "app/start.h"
#include "base/numbers.h"
#include "base/text.h"
#include "drive/widget_search.h"
#include "engine/sdl/headless_backend.h"
#include "engine/stage.h"
#include "engine/widgets/input_widget.h"
#include "proxy/combat_proxy.h"
#include "proxy/outcomes.h"
#include "proxy/remoting_client.h"
#include "realm/server.h"
#include "shell/params/battle_params.h"
#include "shell/window.h"

namespace tripod {
namespace {

constexpr int kPatienceSeconds = 300;
constexpr double kTapSeconds = 0.03;
/// Somewhat longer than a popup takes to open or close.
constexpr double kSettleSeconds = 0.25;
constexpr int kDragFrames = 12;
constexpr int kShakeFrames = 30;
constexpr double kShakeForce = 2.5;

}  // namespace

// `options_` is initialised first, and the clock and log read from it. The clock starts at the
// given time or, without one, at the system's.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      clock_(options_.realm.now.value_or(SystemClock().now())),
      log_(options_.logSink ? Log(options_.logSink) : Log()) {
  if (options_.native.home.empty()) options_.native.home = temporaryHome_.path();
  if (options_.native.serverUrl.empty()) {
    // The clock and then the address are filled in before their users are made: the server gets
    // the options with the clock, the client those with the address.
    options_.realm.clock = &clock_;
    server_ = std::make_unique<realm::Server>(options_.realm);
    options_.native.serverUrl = server_->url();
  }
  makeClient();
}

// Defined here because the header only declares realm::Server, and a unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

void Driver::makeClient() {
  auto network = std::make_unique<Network>(log_);
  // Ownership moves into the client below, so this pointer is good only as long as that client
  // lives.
  network_ = network.get();
  if (!options_.backend) headless_ = std::make_unique<HeadlessBackend>();
  Backend& backend = options_.backend ? *options_.backend : *headless_;
  client_ = std::make_unique<Client>(Machine{backend, clock_, log_, options_.realm.seed}, options_.native,
                                     std::move(network));
  wireClient(*client_);
  client_->native().hooks().quit = [this] { quit_ = true; };
}

void Driver::start() {
  startClient(*client_);
}

void Driver::restart() {
  // Copied before the client goes, as the network that holds the filter goes with it.
  const Network::Filter filter = network_->filter();
  // The old client must end before makeClient() replaces the headless backend that it draws on.
  client_ = nullptr;
  quit_ = false;
  makeClient();
  network_->setFilter(filter);
}

realm::Realm& Driver::realm() const {
  if (!server_) throw DriverError("the driver has no stand-in of its own");
  return server_->realm();
}

void Driver::awaitRequests() {
  Native& native = client_->native();
  // Polls before each look at the count, so a request sent by a reply's handler is waited for as
  // well. The manual clock stands still meanwhile.
  for (native.poll(); native.inFlight() > 0; native.poll()) native.waitForProgress();
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    awaitRequests();
    // The clock moves in whole seconds, on every sixtieth frame. The count runs on across calls,
    // so many short waits add up correctly.
    if (++frames_ % Stage::kStepsPerSecond == 0) clock_.advance(1);
    client_->stage().step();
    if (frameWatcher_) frameWatcher_();
  }
}

void Driver::wait(double seconds) {
  // Rounds to whole frames: at sixty a second, 0.03 seconds is 1.8 and becomes 2 frames, and 0.25
  // seconds is 15.
  frames(clampToInt(std::round(seconds * Stage::kStepsPerSecond)));
}

void Driver::skipTime(std::int64_t seconds) {
  clock_.advance(seconds);
}

void Driver::until(std::string_view name) {
  until(name, [&] { return window() == name || isVisible(name); });
}

void Driver::until(std::string_view what, const std::function<bool()>& isReached) {
  constexpr int kFramesPerLook = 3;
  // The condition is checked before any frame is played, so one that already holds costs no time.
  // Patience is counted in frames, not real time: 300 seconds are 18000 frames.
  for (int waited = 0; !isReached(); waited += kFramesPerLook) {
    if (waited >= kPatienceSeconds * Stage::kStepsPerSecond) {
      throw DriverError(fmt::format("waited in vain for {} on \"{}\"", what, window()));
    }
    frames(kFramesPerLook);
  }
}

bool Driver::takesTouch(const Widget& widget) const {
  // Asks the stage what lies at the centre; a widget covered there by an unrelated one does not
  // count, even if its edges are free.
  const Widget* taker = client_->stage().nodeAt(widget.worldBox().center());
  if (!taker || !widget.isEnabled()) return false;
  // A caption or a picture that takes no touches itself stands for the widget that it lies on.
  return taker->isWithin(widget) || (!widget.isTouchable() && widget.isWithin(*taker));
}

bool Driver::canTap(std::string_view path) const {
  // Visibility comes first because find() throws for a path that is not there.
  return isVisible(path) && takesTouch(find(path));
}

void Driver::touchFor(const Widget& widget, double seconds) {
  Stage& stage = client_->stage();
  // Taken once, so the finger lifts where it went down even if the widget moves or closes during
  // the wait.
  const Vec2 centre = widget.worldBox().center();
  if (!widget.isEnabled()) throw DriverError(widget.name() + " is disabled");
  if (!takesTouch(widget)) {
    const Widget* taker = stage.nodeAt(centre);
    throw DriverError(fmt::format("a touch on {} would go to {}", widget.name(), taker ? taker->name() : "nothing"));
  }
  stage.touchDown(centre);
  wait(seconds);
  stage.touchUp(centre);
  wait(kSettleSeconds);
}

void Driver::tap(std::string_view path) {
  tap(find(path));
}
void Driver::tap(const Widget& widget) {
  touchFor(widget, kTapSeconds);
}
void Driver::press(std::string_view path, double seconds) {
  touchFor(find(path), seconds);
}

// Unlike tap(), checks nothing about what lies there and leaves no time for a popup to settle.
void Driver::touch(Vec2 point) {
  client_->stage().touchDown(point);
  wait(kTapSeconds);
  client_->stage().touchUp(point);
  frames(1);
}

void Driver::drag(Vec2 from, Vec2 to) {
  Stage& stage = client_->stage();
  stage.touchDown(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    frames(1);
    // Moves in twelve equal steps: from x = 0 to x = 120 the finger is at 10, 20 and so on, and
    // the last step lands exactly on `to`.
    stage.touchMove(from + (to - from) * frame / kDragFrames);
  }
  stage.touchUp(to);
  frames(1);
}

void Driver::type(std::string_view path, std::string_view text) {
  Stage& stage = client_->stage();
  // Holds on to the widget while the tap plays frames, since its text is read afterwards.
  const auto field = share(find(path));
  tap(*field);
  if (!stage.focus()) throw DriverError(fmt::format("{} takes no text", path));
  stage.pressKey(Key::kEnd);
  // One backspace for each character, not each byte, starting from the end where the caret was
  // just put.
  for (std::size_t left = characterCount(field->text()); left > 0; --left) stage.pressKey(Key::kBackspace);
  stage.typeText(text);
  stage.setFocus(nullptr);
  frames(1);
}

void Driver::compose(std::string_view path, std::string_view text) {
  Stage& stage = client_->stage();
  const auto field = share(find(path));
  // Compares with this very field, so a focus on another one does not pass.
  const auto focused = [&] { return static_cast<const Widget*>(stage.focus()) == field.get(); };
  if (!focused()) tap(*field);
  if (!focused()) throw DriverError(fmt::format("{} takes no text", path));
  stage.composeText(text);
  frames(1);
}

void Driver::commit(std::string_view path, std::string_view text) {
  // Focuses the field and ends any composition first, so the committed text does not join a
  // half-written one.
  compose(path, "");
  client_->stage().typeText(text);
  frames(1);
}

void Driver::back() {
  client_->stage().pressKey(Key::kBack);
  wait(kSettleSeconds);
}

void Driver::shake() {
  for (int frame = 0; frame < kShakeFrames; ++frame) {
    // The direction flips with every frame, so the force swings between 2.5 and -2.5 for half a
    // second.
    const double force = frame % 2 == 0 ? kShakeForce : -kShakeForce;
    client_->stage().accelerate({force, force, force});
    frames(1);
  }
}

void Driver::open(const std::string& name, WindowParams params) {
  auto& windows = get<WindowFactory>();
  if (!windows.isRegistered(name)) throw DriverError("there is no window " + name);
  log_.guard([&] { windows.replaceWindow(name, std::move(params)); });
  wait(kSettleSeconds);
}

BattleParams Driver::openBattle(const std::string& window, const std::string& command, Json fields) {
  if (!get<WindowFactory>().isRegistered(window)) throw DriverError("there is no window " + window);
  std::optional<BattleParams> opened;
  // The reply arrives while until() below plays frames, and the handler writes to the local
  // `opened`, which is what ends that wait.
  get<RemotingClient>().doCall(command, std::move(fields), [this, window, &opened](const Reply& reply) {
    opened = BattleParams{.result = takeFight(player(), reply.body)};
    if (opened->result.retval) opened->result.retval->items_list = reply.gains.items_list;
    log_.guard([&] { get<WindowFactory>().replaceWindow(window, *opened); });
  });
  until(command, [&] { return opened.has_value(); });
  wait(kSettleSeconds);
  return *opened;
}

// Returns normally even when no duel opens, once the client has no request under way; window()
// tells the two outcomes apart.
void Driver::openDuel(Guid d_guid, int type, int map_id) {
  get<CombatProxy>().fight(d_guid, type, map_id);
  // A reply without a fight opens nothing.
  until("combat.go", [this] { return window() == kDuelWindow || !get<RemotingClient>().isBusy(); });
  wait(kSettleSeconds);
}

std::string Driver::window() const {
  const WINDOW* current = get<WindowFactory>().getCurrent();
  // An empty name means that no window is open yet, which login() takes as the sign to start the
  // client.
  return current ? current->name() : "";
}

std::vector<Widget*> Driver::findAll(std::string_view path) const {
  return findVisible(client_->stage().root(), path);
}

Widget& Driver::find(std::string_view path) const {
  const auto found = findAll(path);
  if (found.empty()) throw DriverError(fmt::format("{} is not visible on \"{}\"", path, window()));
  // Where several widgets match, the first one found is used.
  return *found.front();
}

std::string Driver::text(std::string_view path) const {
  return find(path).text();
}

Json Driver::tree() const {
  return {{"window", window()}, {"widgets", describeWidgets(client_->stage().root())}};
}

void Driver::shot(const std::filesystem::path& file) {
  // Playing frames only steps the stage, so the picture has to be drawn before it is saved.
  client_->stage().draw();
  if (!client_->stage().backend().renderer().saveScreenshot(file)) throw DriverError("cannot write " + file.string());
}

}  // namespace tripod
