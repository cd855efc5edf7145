/*
 * Plays the guide's steps one after another. `next` moves on, watches for the step's command, and
 * then either opens the step's window or shows its advice; when the command arrives, `onMoment`
 * ends the step and `next` runs again. For a step with a window, `next` leaves the overlay hidden,
 * and its advice needs a later call of `show`.
 */
#include "common/guide/help_nav.h"

#include "common/guide/help_nav_overlay.h"
#include "data/guide_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/help_proxy.h"
#include "shell/signals.h"

namespace tripod {

ccHelpNav::ccHelpNav(Client& client) : Service(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { init(0); });
}

void ccHelpNav::resume() {
  if (player().role.guideFinished()) return;
  // A saved step of 5 skips 4, so `next` plays step 5 again; a saved 0 counts as 1.
  init(std::max(player().role.help_nav_step, 1) - 1);
  next();
}

void ccHelpNav::init(int skipped) {
  observation_.reset();
  current_ = 0;
  next_ = std::max(skipped, 0) + 1;
}

const HelpNavRow* ccHelpNav::current() const {
  return tables().BasicHelpNav.find(current_);
}

void ccHelpNav::next() {
  // Dropped first, so that a notification for the former step can't end the new one.
  observation_.reset();
  current_ = next_++;
  const HelpNavRow* step = current();
  if (!step) {
    player().role.help_nav_step = Role::kGuideFinished;
    return hide();
  }

  // Before the window opens, since its opening may be what the step waits for.
  if (!step->command.empty()) {
    stage().notifications().observe(observation_, step->command, [this, name = step->command] { onMoment(name); });
  }
  if (step->window.empty()) return show();
  hide();
  windows().replaceWindow(step->window);
}

void ccHelpNav::onMoment(std::string_view name) {
  // Only the name's first word counts: a command with a blank never ends its step.
  if (current() && name.substr(0, name.find(' ')) == current()->command) endStep();
}

void ccHelpNav::endStep() {
  // Must come before `next`, which moves `current_` off the step that has just ended.
  if (current()->save > 0) get<HelpProxy>().save(current()->id);
  next();
}

void ccHelpNav::show() {
  const HelpNavRow* step = current();
  if (!step || step->dialogue.empty()) return hide();
  get<HelpNavOverlay>().show(
      HoleHint{{.x = step->x, .y = step->y, .tips_y = step->tips_y, .text = step->dialogue, .sound = step->sound}});
}

void ccHelpNav::hide() {
  get<HelpNavOverlay>().hide();
}

}  // namespace tripod
