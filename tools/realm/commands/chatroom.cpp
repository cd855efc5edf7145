#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr int kWorldChannel = 1;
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

void say(const Character& speaker, const std::string& content) {
  chatOf(speaker.world())
      .add({{"channel", kWorldChannel},
            {"guild", 0},
            {"guid", speaker.guid()},
            {"name", speaker.name()},
            {"content", content},
            {"vip", speaker.vip()},
            {"icon", speaker.icon()}});
}

/// The rivals talk only while somebody listens.
void letRivalsTalk(World& world) {
  const Record talk = world.shared("rival_talk");
  if (world.now() < talk["stamp"] + kTalkInterval) return;
  const Remark& remark = kTalk[talk["count"] % kTalk.size()];
  talk.set({{"stamp", world.now()}, {"count", talk["count"] + 1}});
  say(world.character(remark.rival), remark.content);
}

void read(Call& call) {
  letRivalsTalk(call.world());
  Json said = chatOf(call.world()).since(call.body()["index"].toInt64());
  // One who has been put out of a legion hears of it at the next read.
  if (const Record guild = call.me().state("guild"); guild["kicked"] != 0) {
    guild.set("kicked", 0);
    if (said.isRecord()) said.set("kicked", 1);
  }
  call.replyWhole(said);
}

}  // namespace

void addChatroomCommands(Commands& commands) {
  commands.add("chatroom.read", read);
}

}  // namespace tripod::realm
