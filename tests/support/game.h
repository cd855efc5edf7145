#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "drive/driver.h"
#include "engine/widgets/widget.h"
#include "model/player.h"
#include "model/role.h"
#include "realm/realm.h"

namespace tripod {

/// Who the stand-in makes of a new character.
enum class Lord { kNewcomer, kVeteran };

/// The client's log, kept apart so that it exists before the driver that writes to it.
class LogLines {
 public:
  const std::vector<std::string>& logLines() const { return lines_; }

 protected:
  std::vector<std::string> lines_;
};

/// A driver for tests, with its own stand-in and a fixed date. The test fails when the client reports an error or the
/// stand-in a fault, and a failed test prints the end of the client's log.
class Game : public LogLines, public Driver {
 public:
  /// A Wednesday, 10:00 UTC. Tests run in that time zone.
  static constexpr std::int64_t kStartTime = 1'781'085'600;

  explicit Game(Lord lord = Lord::kVeteran, DriverOptions options = {})
      : Driver(forTest(lord, std::move(options), lines_)) {}

  ~Game() {
    constexpr std::ptrdiff_t kLinesShown = 25;
    if (!reportsExpected_) {
      EXPECT_THAT(log().reports(), testing::IsEmpty());
    }
    EXPECT_THAT(realm().faults(), testing::IsEmpty());
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
      const auto first = lines_.end() - std::min(kLinesShown, std::ssize(lines_));
      std::puts(join({first, lines_.end()}, "\n").c_str());
    }
  }

  /// For tests of the error handler itself.
  void expectReports() { reportsExpected_ = true; }

  /// Starts the client anew and logs in again, so that the player is what the stand-in remembers.
  void relogin(const std::string& window = "") {
    restart();
    enterGame(window);
  }

  /// Closes the message box and returns what it said.
  std::string closeMessage() {
    std::string message = text("messagebox/lbl_msg");
    tap("messagebox/btn_close");
    return message;
  }

 private:
  static DriverOptions forTest(Lord lord, DriverOptions options, std::vector<std::string>& lines) {
    setenv("TZ", "UTC", 1);
    tzset();
    options.realm.veteran = lord == Lord::kVeteran;
    options.realm.now = options.realm.now.value_or(kStartTime);
    options.logSink = [&lines](std::string_view line) { lines.emplace_back(line); };
    return options;
  }

  bool reportsExpected_ = false;
};

}  // namespace tripod
