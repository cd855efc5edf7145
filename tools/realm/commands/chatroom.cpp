/*
 * Serves one chat feed that the world and legion channels share. `write` tidies the text, takes
 * the legion from the caller's own membership and adds the line through `say`; `read` fetches the
 * lines after the caller's index and drops those of other legions. Both also give the scripted
 * rivals a turn to speak, so their talk moves on only with these requests.
 */
#include "base/text.h"
#include "realm/commands.h"
#include "realm/guilds.h"

namespace tripod::realm {
namespace {

constexpr int kWorldChannel = 1;
constexpr int kLegionChannel = 2;
// Longer messages are cut to this many characters, not refused.
constexpr std::size_t kLongestMessage = 40;
/// How often a member of the crowd welcomes someone who speaks for the first time.
constexpr double kGreetingChance = 0.5;
// Legion lines and the rivals' remarks share this allowance with the world channel.
constexpr Amount kMessagesKept = 20;
constexpr Seconds kTalkInterval = 20;

struct Remark {
  Guid rival;
  const char* content;
};

/// The rivals' conversation, which goes round and round.
constexpr std::array<Remark, 16> kTalk{{{5, "又来新主公了，欢迎欢迎！"},
                                        {1, "请教各位，体力用完了怎么办？"},
                                        {7, "中午和傍晚记得去活动里吃包子"},
                                        {2, "黄巾军好凶，我的兵又打光了"},
                                        {9, "步克弓，弓克骑，骑克步，别硬拼"},
                                        {4, "刚抓到一匹好马，跑得飞快"},
                                        {12, "竞技场第一坐得好生寂寞"},
                                        {11, "楼上莫狂，待我借得东风"},
                                        {3, "装备强化之后，战力涨了一大截"},
                                        {6, "连签七天有元宝，可别断了"},
                                        {8, "凑齐缘分的英雄真是厉害"},
                                        {1, "何时才能招到关二爷啊"},
                                        {10, "军营的公务别忘了，功勋不嫌多"},
                                        {5, "卡关了就先补兵，再换个阵型"},
                                        {7, "秘策用得巧，以少也能胜多"},
                                        {9, "诸位，战场上见！"}}};

Feed chatOf(World& world) {
  return Feed(world, "chat", kMessagesKept);
}

// Name, VIP rank and icon are written into the line, so it shows the speaker as he was when he
// spoke. `guild` matters only on the legion channel, where `read` compares it.
void say(const Character& speaker, const std::string& content, int channel = kWorldChannel, Amount guild = 0) {
  chatOf(speaker.world())
      .add({{"channel", channel},
            {"guild", guild},
            {"guid", speaker.guid()},
            {"name", speaker.name()},
            {"content", content},
            {"vip", speaker.vip()},
            {"icon", speaker.icon()}});
}

/// The rivals talk only while somebody listens.
void letRivalsTalk(World& world) {
  const Record talk = world.shared("rival_talk");
  // One call adds one remark at most: after ten minutes without a request a single line appears,
  // not thirty.
  if (world.now() < talk["stamp"] + kTalkInterval) return;
  // The count keeps growing and the remainder brings it back round: counts 0 and 16 both give the
  // first remark.
  const Remark& remark = kTalk[talk["count"] % kTalk.size()];
  talk.set({{"stamp", world.now()}, {"count", talk["count"] + 1}});
  say(world.character(remark.rival), remark.content);
}

/// The id of the character's legion, 0 for none.
Amount legionOf(const Character& character) {
  const std::optional<Guild> guild = guildOf(character);
  return guild ? guild->id() : 0;
}

void read(Call& call) {
  letRivalsTalk(call.world());
  Json news = chatOf(call.world()).since(call.body()["index"].toInt64());
  const Amount legion = legionOf(call.me());
  Json shown = Json::list();
  for (const Json& line : news["retval"].items()) {
    // Without the `legion > 0` test, a caller outside any legion would match a legion line whose
    // `guild` is 0.
    if (line["channel"].toInt() != kLegionChannel || (legion > 0 && line["guild"].toInt64() == legion)) {
      shown.push(line);
    }
  }
  // Only the lines are replaced; the feed's other fields go back as they came, even when no line
  // is left to show.
  news.set("retval", shown);
  // One who has been put out of a legion hears of it at the next read.
  if (const Record guild = call.me().state("guild"); guild["kicked"] != 0) {
    // Cleared as it is reported, so the notice is given once.
    guild.set("kicked", 0);
    news.set("kicked", 1);
  }
  call.replyWhole(news);
}

/// Whatever the body says, the message is the caller's own and goes to his own legion.
void write(Call& call) {
  // Trimming comes before cutting, so leading blanks don't use up the 40 characters and a message
  // of blanks alone ends up empty and is refused.
  const std::string content = firstCharacters(trim(call.text("content")), kLongestMessage);
  require(!content.empty(), Error::kConditionNotMet);
  const int channel = call.number("channel", kWorldChannel, kLegionChannel);
  const Amount legion = legionOf(call.me());
  require(channel == kWorldChannel || legion > 0, Error::kConditionNotMet);
  letRivalsTalk(call.world());
  say(call.me(), content, channel, channel == kWorldChannel ? 0 : legion);

  const Record spoken = call.me().state("chat");
  // `spoken` is raised below for each message, so the greeting has its one chance with the first
  // and a lost roll is not repeated.
  if (spoken["spoken"] == 0 && call.random().chance(kGreetingChance)) {
    const Character greeter = call.random().pick(call.world().crowd());
    say(greeter, "欢迎" + call.me().name() + "主公！");
  }
  spoken.add("spoken");
}

}  // namespace

void addChatroomCommands(Commands& commands) {
  commands.add("chatroom.read", read);
  commands.add("chatroom.write", write);
}

}  // namespace tripod::realm
