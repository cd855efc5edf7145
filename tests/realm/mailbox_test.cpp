/*
 * Follows mails and fight reports from where they are posted to where the client lists, claims or
 * replays them. Some are posted directly with postMail and postReport, others come from a real
 * arena fight, and all are read back through the mail commands. Mails are listed oldest first, but
 * reports newest first. The last test covers the computer characters that make up the crowd.
 */
#include <set>

#include "realm/mailbox.h"
#include "realm/rivals.h"
#include "realm/world.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class MailboxRealmTest : public VeteranRealmTest {};

TEST_F(MailboxRealmTest, MailsFollowTheWelcomeAndCarryTheirReward) {
  realm.editCharacter([](const Character& me) { postMail(me, "塔楼功勋", "今日功勋已到。", "3,0,500"); });
  const Json mails = me.call("mail.getList", Json::record())["list"];
  ASSERT_EQ(mails.items().size(), 2U);
  EXPECT_EQ(mails.at(0)["title"].toText(), "欢迎主公");
  EXPECT_EQ(mails.at(1)["reward"].toText(), "3,0,500");
  // A "0" marks a reward that has not been claimed yet. It turns to "1" when it is paid.
  EXPECT_EQ(mails.at(1)["get"].toText(), "0");
  EXPECT_NE(mails.at(1)["id"].toText(), mails.at(0)["id"].toText());
}

TEST_F(MailboxRealmTest, OnlyTheNewestReportsAreKeptNewestFirstEachWithItsFight) {
  Amount first = 0;
  Amount last = 0;
  realm.editCharacter([&](const Character& me) {
    const Character rival = me.world().character(kRivalCount);
    {
      // The bound is inclusive, so one report more than the limit is posted and the first has to
      // give way.
      for (int i = 0; i <= kReportsKept; ++i) {
        last = postReport(me, rival, {.outcome = i % 2 == 0 ? "1" : "4", .data = "7", .fight = {{"round", i}}});
        // Zero means not set yet, which works as long as no report has the id 0.
        if (first == 0) first = last;
      }
      EXPECT_THROW(reportRecord(me, first), Refusal);
      const Record kept = reportRecord(me, last);
      EXPECT_EQ(kept["win"], 1);
      EXPECT_EQ(kept.text("d_name"), rival.name());
      // The round is the loop counter, so this proves that the fight belongs to the last report
      // and was not mixed up with another.
      EXPECT_EQ(kept.json()["fight"]["round"].toInt(), kReportsKept);
    }
  });
  const Json reports = me.call("mail.getList", Json::record())["a_list"];
  ASSERT_EQ(reports.items().size(), static_cast<std::size_t>(kReportsKept));
  EXPECT_EQ(reports.at(0)["id"].toInt64(), last);
  EXPECT_EQ(reports.at(0)["mail_type"].toText(), "2");
}

TEST_F(MailboxRealmTest, AMailsRewardIsPaidOnceAndEchoesItsId) {
  const Json welcome = me.call("mail.getList")["list"].at(0);
  const Amount id = welcome["id"].toInt64();
  const Json reply = me.call("mail.getReward", {{"id", id}});
  EXPECT_EQ(reply["id"].toInt64(), id);
  EXPECT_EQ(reply["inc_stone"].toInt(), 50);
  EXPECT_EQ(me.refusal("mail.getReward", {{"id", id}}), Error::kAlreadyClaimed);
  // A claimed mail stays in the list, which is how a second claim can be told from an unknown id
  // such as 999.
  EXPECT_EQ(me.call("mail.getList")["list"].at(0)["get"].toText(), "1");
  EXPECT_EQ(me.refusal("mail.getReward", {{"id", 999}}), Error::kNotFound);
}

TEST_F(MailboxRealmTest, AnArenaFightLeavesAReportForBothSidesThatReplaysFromTheReadersSide) {
  me.call("arena.info");
  const Json competitors = me.call("arena.getCompetitors")["list"]["1"];
  const Json& first = competitors.at(0);
  me.call("arena.fight", {{"ladder", first["ladder"]}});
  const Json report = me.call("mail.getList")["a_list"].at(0);
  EXPECT_EQ(report["mail_type"].toText(), "2");
  EXPECT_EQ(report["d_name"].toText(), first["name"].toText());
  const std::string outcome = report["type"].toText();
  // The fight may go either way, so the checks below follow from the outcome instead of assuming a
  // win.
  ASSERT_TRUE(outcome == "1" || outcome == "2") << outcome;

  const Json replay = me.call("mail.getLogResult", {{"id", report["id"]}, {"type", 2}});
  // For the attacker "1" is a win and "2" a defeat.
  EXPECT_EQ(replay["win"].toText(), outcome == "1" ? "1" : "0");
  EXPECT_EQ(replay["d_name"].toText(), first["name"].toText());
  EXPECT_TRUE(replay.has("combat"));

  realm.editWorld([&](World& world) {
    const Character rival = world.character(first["guid"].toInt64());
    // Reports are stored oldest first, so the newest is at the back.
    const Json theirs = reportsOf(rival).children().back().json();
    // The same fight has other numbers for the defender: the attacker's "1" becomes "4" and "2"
    // becomes "3". Likewise d_name is the opponent of whoever reads, so the rival finds the
    // player's name there.
    EXPECT_EQ(theirs["type"].toText(), outcome == "1" ? "4" : "3");
    EXPECT_EQ(theirs["d_name"].toText(), "阿斗");
  });
}

TEST_F(MailboxRealmTest, TheCrowdAreComputerCharactersWithArmiesAndNamesOfTheirOwn) {
  realm.editWorld([](World& world) {
    const std::vector<Character> crowd = world.crowd();
    ASSERT_EQ(crowd.size(), static_cast<std::size_t>(kCrowdCount));
    std::set<std::string> names;
    for (const Character& member : crowd) {
      EXPECT_TRUE(member.isComputer());
      EXPECT_GE(member.level(), 5);
      EXPECT_TRUE(member.troops().child(1).exists());
      names.insert(member.name());
      EXPECT_TRUE(isComputerName(member.name()));
    }
    // A set drops duplicates, so equal sizes mean that no two members share a name.
    EXPECT_EQ(names.size(), crowd.size());
  });
}

}  // namespace
}  // namespace tripod::realm
