/*
 * Plays the guild commands of a test realm as one player, `me`, and checks both the replies and
 * the codes of the refusals. Each test builds its own state through commands: ids taken from one
 * reply (applications, members, fights) become the arguments of the next, so the order of the
 * calls matters. Titles are numbers in which smaller is higher: 1 leads, 2 is the deputy, 4 is a
 * fresh member. Waiting is done by moving the realm's clock, and two tests reach behind the
 * commands to read or change a record directly.
 */
#include "realm/guilds.h"
#include "realm/mailbox.h"
#include "realm/world.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

// Returns a null Json when no member has the guid, so callers use isNull() to check presence as
// well as absence.
Json ownMember(const Json& members, Guid guid) {
  for (const Json& member : members.items()) {
    if (member["playerguid"].toInt64() == guid) return member;
  }
  return {};
}

TEST_F(VeteranRealmTest, AFounderPaysForAUniqueNameLeadsAndMayNotQuit) {
  const Json seeded = me.call("guild.getList")["list"];
  ASSERT_GE(seeded.items().size(), 10);
  // Both refusals must leave the player without a legion, or the creation below would be refused
  // as well.
  EXPECT_EQ(me.refusal("guild.create", {{"guild_name", ""}}), Error::kBadName);
  EXPECT_EQ(me.refusal("guild.create", {{"guild_name", seeded.at(0)["guild_name"]}}), Error::kNameTaken);

  const Amount stone = me.call("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}})["dec_stone"].toInt64();
  EXPECT_EQ(stone, 500);
  // The name is free this time; what stands in the way is that the player already has a legion.
  EXPECT_EQ(me.refusal("guild.create", {{"guild_name", "再来"}}), Error::kNotAllowed);
  const Json info = me.call("guild.getInfo")["info"];
  EXPECT_EQ(info["title"].toInt(), 1);
  EXPECT_EQ(info["number"].toInt(), 1);
  // A leader leaves by dismissing the legion, as the next step does, not by quitting it.
  EXPECT_EQ(me.refusal("guild.quit"), Error::kNotAllowed);

  me.call("guild.dismiss");
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));
  // The search term is just a part of the dismissed name, and nothing in the list may answer to it
  // any more.
  EXPECT_EQ(me.call("guild.getList", {{"guild_name", "铁血"}})["list"].items().size(), 0);
}

TEST_F(VeteranRealmTest, ComputersApplyAndTheTitlesFollowTheRights) {
  me.call("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}});
  const Json applications = me.call("guild.getApply")["list"];
  ASSERT_EQ(applications.items().size(), 3);
  EXPECT_EQ(me.call("guild.getApplyAmount")["amount"].toInt(), 3);

  std::vector<Guid> joined;
  for (const Json& application : applications.items()) {
    // Type 1 accepts an application and answers with the new member's role, whose title starts at
    // 4. The guids are kept in the order of the list for the steps below.
    const Json accepted = me.call("guild.apply_manage", {{"id", application["id"]}, {"type", 1}});
    EXPECT_EQ(accepted["role"]["title"].toInt(), 4);
    joined.push_back(accepted["role"]["playerguid"].toInt64());
  }
  // An accepted application is used up, so handling it again, now with type 2, finds nothing.
  EXPECT_EQ(me.refusal("guild.apply_manage", {{"id", applications.at(0)["id"]}, {"type", 2}}), Error::kNotFound);

  const Guid first = joined[0];
  // Each call raises the member by one title: 4 to 3 here, then 3 to 2 on the next line, which
  // makes him deputy.
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", first}})["d_title"].toInt(), 3);
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", first}})["d_title"].toInt(), 2);
  EXPECT_EQ(me.refusal("guild.titleDown", {{"playerguid", me.login["guid"]}}), Error::kNotAllowed);
  me.call("guild.fired", {{"playerguid", joined[1]}});
  EXPECT_TRUE(ownMember(me.call("guild.getMembers")["list"], joined[1]).isNull());

  // Passing the leadership makes the player the deputy, who may then manage only those below.
  const Json passed = me.call("guild.titleUp", {{"playerguid", first}});
  // In the reply `title` is the caller's own new title and `d_title` the target's: the caller goes
  // from 1 to 2 while the target goes from 2 to 1.
  EXPECT_EQ(passed["title"].toInt(), 2);
  EXPECT_EQ(passed["d_title"].toInt(), 1);
  EXPECT_EQ(me.refusal("guild.titleDown", {{"playerguid", first}}), Error::kNotAllowed);
  // A deputy may raise a member from 4 to 3, but the next step would lift him to 2, the deputy's
  // own title, and is refused.
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", joined[2]}})["d_title"].toInt(), 3);
  EXPECT_EQ(me.refusal("guild.titleUp", {{"playerguid", joined[2]}}), Error::kNotAllowed);
  // Dismissing has gone over to the new leader along with the title. Quitting, refused to a
  // founder, is now open to the player.
  EXPECT_EQ(me.refusal("guild.dismiss"), Error::kNotAllowed);
  me.call("guild.quit");
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));
}

TEST_F(VeteranRealmTest, AnOfficerManagesOnlyMembersOfHisOwnLegion) {
  me.call("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}});
  const Json applicant = me.call("guild.getApply")["list"].at(0);
  const Json seeded = me.call("guild.getList")["list"].at(0);
  const Json rivals = me.call("guild.view", {{"guild_id", seeded["id"]}})["list"];
  // Stays 0 if the rival legion shows no leader; the assertion below then stops the test before 0
  // could be used as a target.
  Guid rivalLeader = 0;
  for (const Json& member : rivals.items()) {
    if (member["title"].toInt() == kLeader) rivalLeader = member["playerguid"].toInt64();
  }
  ASSERT_NE(rivalLeader, 0);
  Visitor outsider(realm);
  const Guid stranger = outsider.enter("孟获")["guid"].toInt64();

  // Three kinds of outsider are tried with each of the three commands: the leader of another
  // legion, an applicant who has not been accepted, and a character without a legion. All nine
  // calls must answer kNotFound, the same as for a guid that is no member.
  for (const Guid target : {rivalLeader, applicant["playerguid"].toInt64(), stranger}) {
    for (const char* command : {"guild.titleUp", "guild.titleDown", "guild.fired"}) {
      EXPECT_EQ(me.refusal(command, {{"playerguid", target}}), Error::kNotFound) << command << " " << target;
    }
  }
  // The refusals must also have changed nothing: the rival leader is still in his legion, the
  // player's own legion still has one member and three applications, and the stranger has joined
  // none.
  EXPECT_FALSE(ownMember(me.call("guild.view", {{"guild_id", seeded["id"]}})["list"], rivalLeader).isNull());
  EXPECT_EQ(me.call("guild.getMembers")["list"].items().size(), 1);
  EXPECT_EQ(me.call("guild.getApplyAmount")["amount"].toInt(), 3);
  EXPECT_FALSE(outsider.call("guild.getInfo").has("info"));
  EXPECT_EQ(outsider.refusal("guild.getMembers"), Error::kNotFound);
  // Acceptance is what makes the difference: the applicant refused above can be promoted as soon
  // as he is a member.
  me.call("guild.apply_manage", {{"id", applicant["id"]}, {"type", 1}});
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", applicant["playerguid"]}})["d_title"].toInt(), kElite);
}

TEST_F(VeteranRealmTest, AComputerLeaderAcceptsAnApplicationAfterAWhile) {
  const Json seeded = me.call("guild.getList")["list"];
  const Json applied = me.call("guild.apply", {{"id", seeded.at(0)["id"]}});
  EXPECT_EQ(applied["apply_name"].toText(), seeded.at(0)["guild_name"].toText());
  // The list names the legion applied to in `apply_id` while the application waits; membership
  // follows when the clock has moved on by kAcceptSeconds.
  EXPECT_EQ(me.call("guild.getList")["apply_id"].toInt(), seeded.at(0)["id"].toInt());
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));

  realm.advance(kAcceptSeconds);
  const Json info = me.call("guild.getInfo")["info"];
  EXPECT_EQ(info["id"].toInt(), seeded.at(0)["id"].toInt());
  EXPECT_EQ(info["title"].toInt(), 4);
  const Json members = me.call("guild.getMembers")["list"];
  EXPECT_FALSE(ownMember(members, me.login["guid"].toInt64()).isNull());
  // A member may not apply elsewhere, even to a legion that exists.
  EXPECT_EQ(me.refusal("guild.apply", {{"id", seeded.at(1)["id"]}}), Error::kNotAllowed);
}

TEST_F(VeteranRealmTest, TheWarPlacesTheStrongestAndRunsItsRoundsByTheClock) {
  // From Monday noon to Wednesday 19:00, and a member of the strongest legion by then.
  realm.advance(2 * 86400 + 7 * 3600);
  me.call("guild.apply", {{"id", me.call("guild.getList")["list"].at(0)["id"]}});
  realm.advance(kAcceptSeconds);
  const std::string own = me.call("guild.getInfo")["info"]["guild_name"].toText();
  ASSERT_FALSE(own.empty());

  // At this hour the eight legions are placed and the player's is among them, but no fight has
  // been drawn up yet.
  Json log = me.call("guild.getWarLog");
  EXPECT_EQ(log["is_in"].toInt(), 1);
  EXPECT_EQ(log["list"].items().size(), 0);
  EXPECT_EQ(log["war_list"].items().size(), 8);
  // The reward is refused until save_war has been called, and is then paid once.
  EXPECT_EQ(me.refusal("guild.war_get_reward"), Error::kConditionNotMet);
  me.call("guild.save_war");
  me.call("guild.war_get_reward");
  EXPECT_EQ(me.refusal("guild.war_get_reward"), Error::kAlreadyClaimed);

  // One more hour brings the first round, in which the eight legions meet in four fights; `in_id`
  // is the id of the player's own.
  realm.advance(3600);
  log = me.call("guild.getWarLog");
  ASSERT_GT(log["in_id"].toInt(), 0);
  EXPECT_EQ(log["list"].items().size(), 4);
  const Json sides = me.call("guild.getWarFightList", {{"id", log["in_id"]}});
  // The player's legion may stand on either side, so the opponent is taken from the list of the
  // side whose name is not its own.
  const Json target = (sides["a_guild_name"].toText() == own ? sides["d_list"] : sides["a_list"]).at(0);
  EXPECT_EQ(me.refusal("guild.fight", {{"d_guid", me.login["guid"]}}), Error::kNotAllowed);
  EXPECT_TRUE(me.call("guild.fight", {{"d_guid", target["playerguid"]}})["result"]["retval"].isRecord());
  // Any refusal will do here; the check is just that the same opponent cannot be fought a second
  // time.
  EXPECT_NE(me.refusal("guild.fight", {{"d_guid", target["playerguid"]}}), Error{});

  const Json battles = me.call("guild.getWarLogList", {{"id", log["in_id"]}})["list"];
  // One accepted fight has left one battle in the log, and its id leads to the stored result.
  ASSERT_EQ(battles.items().size(), 1);
  EXPECT_TRUE(me.call("guild.getLogResult", {{"id", battles.at(0)["id"]}}).isRecord());

  // At 22:00 every fight of the round is decided, and the round's coins come by mail.
  realm.advance(2 * 3600);
  log = me.call("guild.getWarLog");
  for (const Json& fight : log["list"].items()) EXPECT_EQ(fight["is_over"].toInt(), 1);
  // Eight legions have become four, one from each decided fight.
  EXPECT_EQ(log["war_list"].items().size(), 4);
  realm.editCharacter([](const Character& character) { EXPECT_EQ(mailsOf(character).size(), 2); });
}

TEST_F(VeteranRealmTest, AKilledBossHasNoHealthTextAndRefusesTheFight) {
  // From Monday noon to Tuesday 21:00, when the first boss is open, and a member of a legion.
  me.call("guild.apply", {{"id", me.call("guild.getList")["list"].at(0)["id"]}});
  realm.advance(kAcceptSeconds);
  const Amount legion = me.call("guild.getInfo")["info"]["id"].toInt64();
  // The time spent on joining is taken off again, so that the two steps add up to exactly 33 hours
  // after Monday noon.
  realm.advance(33 * 3600 - kAcceptSeconds);
  Json boss = me.call("guild.get_fb")["info"];
  ASSERT_GT(boss["boss_id"].toInt(), 0);
  EXPECT_TRUE(boss["boss"].toText().starts_with("1 ")) << boss["boss"].toText();

  // Writes the boss's health straight into the legion's record, which spares the test a fight to
  // the death. The boss keeps its id afterwards; the health text is what turns empty.
  realm.editWorld([&](World& world) { findGuild(world, legion)->record().child("boss").set("hp", 0); });
  boss = me.call("guild.get_fb")["info"];
  EXPECT_GT(boss["boss_id"].toInt(), 0);
  EXPECT_EQ(boss["boss"].toText(), "");
  EXPECT_EQ(me.refusal("guild.boss"), Error::kConditionNotMet);
}

}  // namespace
}  // namespace tripod::realm
