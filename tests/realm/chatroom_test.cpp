/*
 * Writes chat lines and reads them back, to tell what the realm takes from the request and what it
 * fills in from the writer's own character.
 */
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class ChatroomRealmTest : public VeteranRealmTest {};

TEST_F(ChatroomRealmTest, AMessageIsTheWritersOwnCutTo40AndRefusedWhenEmptyOrForALegionHeIsNotIn) {
  // Taken before writing, this index is where the later read starts, so older lines stay out of
  // it.
  const Amount seen = me.call("chatroom.read", {{"index", 0}})["index"].toInt64();
  std::string longText;
  for (int i = 0; i < 45; ++i) longText += "好";
  me.call("chatroom.write",
          {{"content", longText}, {"channel", 1}, {"name", "曹操"}, {"vip", 16}, {"icon", 99}, {"guild", 7}});
  EXPECT_EQ(me.refusal("chatroom.write", {{"content", "  "}, {"channel", 1}}), Error::kConditionNotMet);
  EXPECT_EQ(me.refusal("chatroom.write", {{"content", "军团的兄弟们"}, {"channel", 2}, {"guild", 7}}),
            Error::kConditionNotMet);

  const Json lines = me.call("chatroom.read", {{"index", seen}})["retval"];
  Json own;
  // Other lines may stand beside this one, so it is found by its first character.
  for (const Json& line : lines.items()) {
    if (line["content"].toText().starts_with("好")) own = line;
  }
  ASSERT_FALSE(own.isNull());
  // The character takes three bytes in UTF-8, so 40 of the 45 sent make 120 bytes.
  EXPECT_EQ(own["content"].toText().size(), 40U * 3);
  EXPECT_EQ(own["name"].toText(), "阿斗");
  EXPECT_NE(own["vip"].toInt(), 16);
  EXPECT_EQ(own["guild"].toInt(), 0);
  EXPECT_EQ(own["channel"].toInt(), 1);
}

}  // namespace
}  // namespace tripod::realm
