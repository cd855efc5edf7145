#include "realm/guilds.h"
#include "realm/world.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

Json ownMember(const Json& members, Guid guid) {
  for (const Json& member : members.items()) {
    if (member["playerguid"].toInt64() == guid) return member;
  }
  return {};
}

TEST_F(VeteranRealmTest, AFounderPaysForAUniqueNameLeadsAndMayNotQuit) {
  const Json seeded = me.call("guild.getList")["list"];
  ASSERT_GE(seeded.items().size(), 10);
  EXPECT_EQ(me.refusal("guild.create", {{"guild_name", ""}}), Error::kBadName);
  EXPECT_EQ(me.refusal("guild.create", {{"guild_name", seeded.at(0)["guild_name"]}}), Error::kNameTaken);

  const Amount stone = me.call("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}})["dec_stone"].toInt64();
  EXPECT_EQ(stone, 500);
  EXPECT_EQ(me.refusal("guild.create", {{"guild_name", "再来"}}), Error::kNotAllowed);
  const Json info = me.call("guild.getInfo")["info"];
  EXPECT_EQ(info["title"].toInt(), 1);
  EXPECT_EQ(info["number"].toInt(), 1);
  EXPECT_EQ(me.refusal("guild.quit"), Error::kNotAllowed);

  me.call("guild.dismiss");
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));
  EXPECT_EQ(me.call("guild.getList", {{"guild_name", "铁血"}})["list"].items().size(), 0);
}

TEST_F(VeteranRealmTest, ComputersApplyAndTheTitlesFollowTheRights) {
  me.call("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}});
  const Json applications = me.call("guild.getApply")["list"];
  ASSERT_EQ(applications.items().size(), 3);
  EXPECT_EQ(me.call("guild.getApplyAmount")["amount"].toInt(), 3);

  std::vector<Guid> joined;
  for (const Json& application : applications.items()) {
    const Json accepted = me.call("guild.apply_manage", {{"id", application["id"]}, {"type", 1}});
    EXPECT_EQ(accepted["role"]["title"].toInt(), 4);
    joined.push_back(accepted["role"]["playerguid"].toInt64());
  }
  EXPECT_EQ(me.refusal("guild.apply_manage", {{"id", applications.at(0)["id"]}, {"type", 2}}), Error::kNotFound);

  const Guid first = joined[0];
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", first}})["d_title"].toInt(), 3);
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", first}})["d_title"].toInt(), 2);
  EXPECT_EQ(me.refusal("guild.titleDown", {{"playerguid", me.login["guid"]}}), Error::kNotAllowed);
  me.call("guild.fired", {{"playerguid", joined[1]}});
  EXPECT_TRUE(ownMember(me.call("guild.getMembers")["list"], joined[1]).isNull());

  // Passing the leadership makes the player the deputy, who may then manage only those below.
  const Json passed = me.call("guild.titleUp", {{"playerguid", first}});
  EXPECT_EQ(passed["title"].toInt(), 2);
  EXPECT_EQ(passed["d_title"].toInt(), 1);
  EXPECT_EQ(me.refusal("guild.titleDown", {{"playerguid", first}}), Error::kNotAllowed);
  EXPECT_EQ(me.call("guild.titleUp", {{"playerguid", joined[2]}})["d_title"].toInt(), 3);
  EXPECT_EQ(me.refusal("guild.titleUp", {{"playerguid", joined[2]}}), Error::kNotAllowed);
  EXPECT_EQ(me.refusal("guild.dismiss"), Error::kNotAllowed);
  me.call("guild.quit");
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));
}

TEST_F(VeteranRealmTest, AComputerLeaderAcceptsAnApplicationAfterAWhile) {
  const Json seeded = me.call("guild.getList")["list"];
  const Json applied = me.call("guild.apply", {{"id", seeded.at(0)["id"]}});
  EXPECT_EQ(applied["apply_name"].toText(), seeded.at(0)["guild_name"].toText());
  EXPECT_EQ(me.call("guild.getList")["apply_id"].toInt(), seeded.at(0)["id"].toInt());
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));

  realm.advance(kAcceptSeconds);
  const Json info = me.call("guild.getInfo")["info"];
  EXPECT_EQ(info["id"].toInt(), seeded.at(0)["id"].toInt());
  EXPECT_EQ(info["title"].toInt(), 4);
  const Json members = me.call("guild.getMembers")["list"];
  EXPECT_FALSE(ownMember(members, me.login["guid"].toInt64()).isNull());
  EXPECT_EQ(me.refusal("guild.apply", {{"id", seeded.at(1)["id"]}}), Error::kNotAllowed);
}

}  // namespace
}  // namespace tripod::realm
