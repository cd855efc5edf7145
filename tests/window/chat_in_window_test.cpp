// Runs under xvfb-run with an input method: the chat screen in the real window takes a message typed in pinyin.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/sdl/window_backend.h"
#include "engine/stage.h"
#include "engine/widgets/text_field.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/chatroom_proxy.h"
#include "support/game.h"

namespace tripod {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

// Drives the chat screen from two threads. The test's own thread runs the game in short waits and
// copies the input field's state into a `Seen` after each one. The player's thread never touches
// the game: it sends clicks and keys through xdotool and polls `Seen` to learn whether each step
// took effect, in the order focus, field, composition, commit, send.
constexpr auto kTitle = "tripod-chat-test";
/// An input method's engine may take minutes to start on a busy machine.
constexpr auto kLongest = seconds(240);
/// The centres of the field and the send button, in the window's coordinates, which run down.
constexpr int kFieldX = 260;
constexpr int kSendX = 568;
// Measured from the bottom, 136 becomes 824 from the top.
constexpr int kInputY = 960 - 136;

bool run(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[256];
  // Reads the output to its end, so that the command cannot block on a full pipe.
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
  }
  return pclose(pipe) == 0;
}

/// What the field holds and shows, as the game thread last saw it.
struct Seen {
  // Guards the fields below, which one thread writes and the other reads.
  std::mutex mutex;
  std::string text;
  std::string shown;
  bool editing = false;
  bool sent = false;
};

TEST(ChatWindow, TakesAMessageTypedThroughTheInputMethod) {
  const char* module = std::getenv("SDL_IM_MODULE");
  if (module == nullptr || std::string_view(module) != "ibus") GTEST_SKIP() << "no input method is running";
  WindowBackend window(kTitle, kDesignSize);
  Game game(Lord::kVeteran, {.backend = &window});
  // Clicks and keys reach the stage only through these frames, so the game must keep running while
  // the player waits.
  game.watchFrames([&] {
    window.pumpEvents(game.client().stage());
    game.client().stage().draw();
  });
  game.enterGame("chatroom");
  game.wait(1);
  const Guid own = game.player().role.guid;

  Seen seen;
  std::atomic<bool> finished = false;
  std::string failure = "the player did not finish";
  std::thread player([&] {
    const auto finish = [&](std::string what) {
      // Set before `finished`, and read only after the join, so the string needs no lock.
      failure = std::move(what);
      finished = true;
    };
    const auto await = [&](const std::function<bool(Seen&)>& isDone) {
      const auto until = steady_clock::now() + seconds(30);
      for (; steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        // Released at the end of each pass, before the sleep, so that the game thread can write in
        // between.
        const std::scoped_lock lock(seen.mutex);
        if (isDone(seen)) return true;
      }
      return false;
    };
    // The shell expands this anew in every command that contains it.
    const std::string window = fmt::format("$(xdotool search --sync --onlyvisible --name '^{}$' | head -1)", kTitle);
    const auto xdotool = [&](const std::string& arguments) { return run("xdotool " + arguments); };
    if (!xdotool("windowfocus --sync " + window)) return finish("the window took no focus");
    if (!xdotool(fmt::format("mousemove --window {} {} {} click 1", window, kFieldX, kInputY)) ||
        !await([](Seen& field) { return field.editing; })) {
      return finish("the field did not begin editing");
    }
    // Until the engine has started, letters go straight into the text; Backspace takes them back.
    bool composing = false;
    for (const auto until = steady_clock::now() + kLongest; !composing && steady_clock::now() < until;) {
      run("ibus engine libpinyin >/dev/null 2>&1");
      if (!xdotool("type --delay 60 nihao")) return finish("the letters were not typed");
      // Composed letters are shown but not yet in the text. Letters that went straight in leave
      // "nihao" there, so the wait runs out after 30 seconds and five Backspaces clear them for
      // the next round.
      composing = await([](Seen& field) { return field.text.empty() && field.shown.size() >= 2; });
      if (!composing) {
        xdotool("key --delay 30 BackSpace BackSpace BackSpace BackSpace BackSpace");
        std::this_thread::sleep_for(seconds(1));
      }
    }
    if (!composing) return finish("the input method composed nothing");
    if (!xdotool("key --delay 60 space") ||
        !await([](Seen& field) { return !field.text.empty() && static_cast<unsigned char>(field.text[0]) >= 0x80; })) {
      return finish("the space did not commit Chinese");
    }
    if (!xdotool(fmt::format("mousemove --window {} {} {} click 1", window, kSendX, kInputY)) ||
        !await([](Seen& field) { return field.sent; })) {
      return finish("the message was not sent");
    }
    finish("");
  });

  std::string committed;
  const auto until = steady_clock::now() + kLongest + seconds(60);
  while (!finished && steady_clock::now() < until) {
    game.wait(0.05);
    const auto& field = dynamic_cast<const TextField&>(game.find("txt_input"));
    const std::scoped_lock lock(seen.mutex);
    seen.text = field.text();
    seen.shown = field.shownText();
    seen.editing = field.isEditing();
    // Keeps the last text that was not empty, so that the message is still known if sending
    // empties the field.
    if (!seen.text.empty()) committed = seen.text;
    const auto& lines = game.get<ChatroomProxy>().chat_list();
    seen.sent = !committed.empty() && std::ranges::any_of(lines, [&](const ChatMessage& line) {
      return line.guid == own && line.content == committed;
    });
  }
  player.join();

  EXPECT_EQ(failure, "");
  ASSERT_FALSE(committed.empty());
  // The chat list shows only that the message arrived; this checks that the screen displays it.
  EXPECT_EQ(game.text("pnl_right/lbl_text"), committed);
}

}  // namespace
}  // namespace tripod
