/*
 * Turns one SDL event into calls on the stage, keeping nothing between events. Pointer positions
 * first go through the caller's transform into design coordinates, and key presses are narrowed to
 * the few the stage takes, the rest being dropped.
 */
#include "engine/sdl/sdl_input.h"

#include <optional>

#include "engine/stage.h"

namespace tripod {
namespace {

constexpr Acceleration kShake{2.5, 0.5, -1};

std::optional<Key> keyOf(const SDL_Keysym& pressed) {
  // Without its modifier the key gives nothing here; a plain v arrives as SDL_TEXTINPUT instead.
  const auto pasteWith = [&](int modifier) {
    return pressed.mod & modifier ? std::optional(Key::kPaste) : std::nullopt;
  };
  switch (pressed.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::kBack;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    case SDLK_v: return pasteWith(KMOD_CTRL);
    case SDLK_INSERT: return pasteWith(KMOD_SHIFT);
    default: return std::nullopt;
  }
}

void deliverKey(const SDL_KeyboardEvent& event, Stage& stage) {
  if (event.keysym.sym == SDLK_s && stage.focus() == nullptr) return stage.accelerate(kShake);
  const auto key = keyOf(event.keysym);
  // A held key repeats, so Backspace goes on deleting, but a held back key counts once.
  if (key && (*key != Key::kBack || event.repeat == 0)) stage.pressKey(*key);
}

}  // namespace

// SDL reports a finger as the left button too.
void deliverInput(const SDL_Event& event, const Transform& windowToDesign, Stage& stage) {
  const auto at = [&](int x, int y) { return windowToDesign.apply({x, y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = at(event.button.x, event.button.y);
        // Presses in the margins around the picture are dropped. Moves and releases pass from
        // anywhere, so a drag that leaves the picture still ends, and a touchUp may come without a
        // touchDown.
        if (Rect({}, kDesignSize).contains(point)) stage.touchDown(point);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage.touchUp(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) stage.touchMove(at(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      // Scrolling right counts as scrolling down: 1 up and 0.25 right give 0.75.
      stage.wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_KEYDOWN: deliverKey(event.key, stage); break;
    case SDL_TEXTINPUT: stage.typeText(event.text.text); break;
    case SDL_TEXTEDITING: stage.composeText(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
      stage.composeText(event.editExt.text);
      // SDL leaves this text to the receiver to free, so such an event must be delivered only
      // once.
      SDL_free(event.editExt.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.cancelTouch();
      break;
    default: break;
  }
}

}  // namespace tripod
