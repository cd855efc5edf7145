/*
 * Turns a typed gift code into a reward: the text is upper-cased, looked up in a fixed table,
 * claimed in the caller's `cdk` state and then paid out.
 */
#include <algorithm>
#include <cctype>

#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr Error kUnknownCode{1903};

struct Gift {
  std::string_view code;
  const char* reward;
};
constexpr Gift kGifts[] = {{"TRIPOD", "20000 100 0 0 0 0 6 155 1"},
                           {"TAOYUAN", "50000 200 1000 0 0 0 6 156 1 6 110 20 6 114 5"},
                           {"SANGUO", "0 0 0 0 0 0 6 107 3"}};

void getCDK(Call& call) {
  std::string code = call.text("cdk");
  // Taking the letter as `unsigned char` keeps bytes above 127 from reaching `toupper` as negative
  // numbers, which is undefined.
  std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
  const Gift* gift = std::ranges::find(kGifts, code, &Gift::code);
  require(gift != std::end(kGifts), kUnknownCode);
  call.me().state("cdk").claim(code);
  call.grant(Reward::parse(gift->reward));
}

}  // namespace

void addCdkCommands(Commands& commands) {
  commands.add("cdk.getCDK", getCDK);
}

}  // namespace tripod::realm
