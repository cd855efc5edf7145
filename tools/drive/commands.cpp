/*
 * Turns one line of text into calls on the Driver and packs the outcome into a JSON record. The
 * first word picks a handler from a table, and the handler takes its arguments from the same Words
 * cursor, so they are read in the order they stand on the line. `tree` is handled apart from the
 * table because it alone returns data. Failures travel up as exceptions to runCommand, which turns
 * them into an error record, so the caller can go on with the next line.
 */
#include "drive/commands.h"

#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/driver.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

/// Takes a line apart from the front.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(trim(line)) {}

  std::string word() {
    if (rest_.empty()) throw DriverError("an argument is missing");
    const std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
    rest_ = trim(rest_.substr(word.size()));
    return word;
  }

  double number() {
    const std::string text = word();
    if (const auto number = parseNumber(text)) return *number;
    throw DriverError(text + " is no number");
  }

  // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
  // call would have no such order.
  Vec2 point() { return Vec2{number(), number()}; }
  // What is left, with its inner spaces, for arguments that may contain some, such as typed text
  // or a file name.
  std::string rest() const { return std::string(rest_); }

 private:
  // Only a view: the line passed in must outlive this object and its copies.
  std::string_view rest_;
};

void wait(Driver& driver, Words& words) {
  constexpr double kLongestWait = 24 * 60 * 60;
  const double seconds = words.number();
  if (seconds < 0 || seconds > kLongestWait) throw DriverError("a wait lasts from 0 seconds to a day");
  driver.wait(seconds);
}

void drag(Driver& driver, Words& words) {
  // The start is read in a statement of its own, because two reads within one call's arguments
  // could happen in either order.
  const Vec2 from = words.point();
  driver.drag(from, words.point());
}

Json parseFields(Words& words);

/// `open WINDOW`, `open BATTLE COMMAND field=value ...` to open a battle screen with a command's reply, or
/// `open battle d_guid=... type=... map_id=...` for a duel.
void open(Driver& driver, Words& words) {
  const std::string window = words.word();
  if (window == kDuelWindow) {
    const auto fields = parseFields(words);
    return driver.openDuel(fields["d_guid"].toInt(), fields["type"].toInt(), fields["map_id"].toInt());
  }
  if (words.rest().empty()) return driver.open(window);
  const std::string command = words.word();
  driver.openBattle(window, command, parseFields(words));
}

/// `field=value ...`
Json parseFields(Words& words) {
  Json fields = Json::record();
  while (!words.rest().empty()) {
    const std::string field = words.word();
    // Splits at the first equals sign, so `a=b=c` sets field `a` to `b=c`.
    const auto equals = field.find('=');
    if (equals == std::string::npos) throw DriverError(field + " is no field=value");
    const std::string value = field.substr(equals + 1);
    const auto number = parseNumber(value);
    // A value that parses as a number is stored as one, any other as text: `type=2` gives the
    // number 2, `name=abc` the string.
    fields.set(field.substr(0, equals), number ? Json(*number) : Json(value));
  }
  return fields;
}

void type(Driver& driver, Words& words) {
  const std::string path = words.word();
  driver.type(path, words.rest());
}

void compose(Driver& driver, Words& words) {
  const std::string path = words.word();
  driver.compose(path, words.rest());
}

Json carryOut(Driver& driver, Words words) {
  static const std::map<std::string, void (*)(Driver&, Words&)> kCommands = {
      {"wait", wait},
      {"until", [](Driver& driver, Words& words) { driver.until(words.word()); }},
      {"tap", [](Driver& driver, Words& words) { driver.tap(words.word()); }},
      {"touch", [](Driver& driver, Words& words) { driver.touch(words.point()); }},
      {"drag", drag},
      {"type", type},
      {"compose", compose},
      {"back", [](Driver& driver, Words&) { driver.back(); }},
      {"shake", [](Driver& driver, Words&) { driver.shake(); }},
      {"login", [](Driver& driver, Words&) { driver.login(); }},
      {"open", open},
      {"shot", [](Driver& driver, Words& words) { driver.shot(words.rest()); }},
  };

  const std::string name = words.word();
  if (name == "tree") return driver.tree();
  if (!kCommands.contains(name)) throw DriverError("there is no command " + name);
  kCommands.at(name)(driver, words);
  return {};
}

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
  try {
    const Json output = carryOut(driver, Words(line));
    Json result{{"ok", true}};
    for (const auto& [key, value] : output.fields()) result.set(key, value);
    return result;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace tripod
