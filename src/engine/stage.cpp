/*
 * Ties the clock, input, keyboard focus and caches to one scene tree. A caller feeds input in,
 * calls `step` to let time pass and `draw` to collect the tree's quads for the renderer. Touches
 * go on to the router, while text and keys other than back go to the widget in `focus_`. Handlers
 * run here may move the focus or cancel a touch, so state is changed before they are called.
 */
#include "engine/stage.h"

#include "base/log.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/text_layout.h"
#include "engine/touch_router.h"
#include "engine/widgets/input_widget.h"

namespace tripod {

struct Stage::Services {
  explicit Services(Stage& stage)
      : pictures(stage.backend().renderer(), stage.assets(), stage.log()),
        textLayout(stage.backend(), stage.assets(), stage.log()),
        audio(stage.backend().audio(), stage.assets(), stage.log()),
        bitmapFonts(stage),
        animations(stage),
        touches(stage) {}

  Pictures pictures;
  TextLayout textLayout;
  Audio audio;
  BitmapFonts bitmapFonts;
  Animations animations;
  TouchRouter touches;
};

// The order of the members matters: `Services` reads the backend, assets and log through the
// half-built stage, so these come first. Destruction runs backwards, so the stage lets go of its
// focus and root while the caches still exist.
Stage::Stage(Backend& backend, const AssetLoader& assets, Log& log)
    : backend_(backend),
      assets_(assets),
      log_(log),
      services_(std::make_unique<Services>(*this)),
      scheduler_(log),
      notifications_(log),
      layouts_(*this),
      root_(make<Widget>()) {
  root_->setSize(kDesignSize);
}

Stage::~Stage() {
  // The last frame refers to pictures that cannot be painted once the caches are gone.
  backend_.renderer().show({});
}

Pictures& Stage::pictures() {
  return services_->pictures;
}

TextLayout& Stage::textLayout() {
  return services_->textLayout;
}

BitmapFonts& Stage::bitmapFonts() {
  return services_->bitmapFonts;
}

Animations& Stage::animations() {
  return services_->animations;
}

Audio& Stage::audio() {
  return services_->audio;
}

void Stage::purgeTextures() {
  bitmapFonts().purge();
  pictures().purge();
  textLayout().purge();
  backend_.letGoOfAScreen();
}

void Stage::reloadAssets() {
  layouts_.purge();
  animations().purge();
  bitmapFonts().purge();
  pictures().reload();
}

void Stage::step() {
  // Counted before the callbacks, so during the first step `time()` already gives 1/60.
  ++steps_;
  // Gathered first, so that nothing started by this step's callbacks is a step ahead.
  std::vector<Node::Chore> chores;
  root_->collectChores(chores);
  scheduler_.step(kStepSeconds);
  for (const Node::Chore& chore : chores) chore.node->perform(chore.action.get(), kStepSeconds);
  // Checked last, since the callbacks above may have hidden or disabled the holder.
  if (focus_ && !(focus_->isShown() && focus_->isEnabled())) setFocus(nullptr);
}

void Stage::draw() {
  DrawList frame;
  frame.reserve(lastQuadCount_);
  log_.guard([&] { root_->drawTree(Canvas(frame)); });
  // Read before the move, which leaves the list's size unspecified. It sizes the next frame's
  // reservation.
  lastQuadCount_ = frame.size();
  backend_.renderer().show(std::move(frame));
}

void Stage::touchDown(Vec2 point) {
  const Widget* touched = focus_ ? nodeAt(point) : nullptr;
  // With no focus `touched` stays null and `setFocus` returns at once. A touch inside the holder
  // leaves the focus alone.
  if (!touched || !touched->isWithin(*focus_)) setFocus(nullptr);
  services_->touches.down(point);
}

void Stage::touchMove(Vec2 point) {
  services_->touches.move(point);
}

void Stage::touchUp(Vec2 point) {
  services_->touches.up(point);
}

void Stage::cancelTouch() {
  services_->touches.cancel();
}

void Stage::wheel(Vec2 point, double notches) {
  services_->touches.wheel(point, notches);
}

Widget* Stage::nodeAt(Vec2 point) const {
  const TouchRouter::Widgets under = services_->touches.pick(point);
  if (under.empty()) return nullptr;
  // `pick` stops at the first widget that swallows, so that one can be nowhere but at the back.
  // Given A that lets touches through above B that swallows, the answer is B; if neither swallows,
  // it is A.
  return (under.back()->swallowsTouches() ? under.back() : under.front()).get();
}

void Stage::pressKey(Key key) {
  if (key != Key::kBack) {
    withFocus([key](InputWidget& widget) { widget.pressKey(key); });
  } else if (focus_) {
    setFocus(nullptr);
  } else {
    log_.guard([this] { backHandler_(); });
  }
}

void Stage::typeText(std::string_view text) {
  withFocus([text](InputWidget& widget) { widget.insertText(text); });
}

void Stage::composeText(std::string_view text) {
  withFocus([text](InputWidget& widget) { widget.setComposition(text); });
}

void Stage::accelerate(Acceleration sample) {
  log_.guard([&] { accelerationHandler_(sample); });
}

void Stage::onAcceleration(const Scope& scope, std::function<void(Acceleration)> handler) {
  accelerationHandler_.set(scope.bind(std::move(handler)));
}

void Stage::setFocus(InputWidget* widget) {
  if (widget == focus_.get()) return;
  // Takes a share before any handler runs, so the widget outlives whatever the former holder does.
  // `focus_` is emptied before that handler too, so a nested `setFocus` starts from a clean state,
  // and its choice wins over `widget`.
  const auto next = widget ? share(*widget) : nullptr;
  if (const auto former = std::exchange(focus_, nullptr)) {
    backend_.keyboard().endTextInput();
    log_.guard([&] { former->focusChanged(false); });
  }
  // The former holder's handler may have passed the focus on.
  if (!next || focus_) return;
  focus_ = next;
  backend_.keyboard().beginTextInput(next->worldBox());
  withFocus([](InputWidget& holder) { holder.focusChanged(true); });
}

void Stage::withFocus(const std::function<void(InputWidget&)>& work) {
  // The copy keeps the widget alive if `work` drops the focus. Without a holder the input is
  // discarded.
  if (const auto held = focus_) log_.guard([&] { work(*held); });
}

}  // namespace tripod
