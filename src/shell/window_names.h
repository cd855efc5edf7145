/*
 * Gives callers and screens one shared text per screen: `WindowFactory::add` files a screen under
 * its `kName`, and `replaceWindow` looks that text up. The text decides, not the constant's name,
 * and the two often differ. Two screens with the same text would share one entry, the later `add`
 * replacing the earlier. Each constant is a `const char*`, so compare it with a string or a string
 * view, as the window manager does, because `==` between two pointers compares addresses.
 */
#pragma once

// The names by which screens are opened. One that no feature has registered answers "即将开启".

namespace tripod {

// The way in.
inline constexpr auto kSplashWindow = "splash";
// The last resort of `recoverFrom`: if this screen fails to open as well, no other is tried.
inline constexpr auto kStartWindow = "game_enter";
inline constexpr auto kUpdateWindow = "update";
inline constexpr auto kMovieWindow = "movie";
inline constexpr auto kCreateRoleWindow = "create_role";

// Home and what the bottom bar opens.
inline constexpr auto kHomeWindow = "main";
inline constexpr auto kLineupWindow = "hero_info";
inline constexpr auto kCampaignWindow = "adventure";
// The lookup compares whole texts, so this does not also match "activity_time_limit".
inline constexpr auto kActivityWindow = "activity";
inline constexpr auto kContendWindow = "contend";
inline constexpr auto kShopWindow = "shop_list";

// Heroes and what they carry.
inline constexpr auto kFormationWindow = "troops_manage";
inline constexpr auto kHeroListWindow = "hero_list";
inline constexpr auto kHeroSelectWindow = "hero_select";
inline constexpr auto kHeroFosterWindow = "hero_foster";
inline constexpr auto kHeroFosterResultWindow = "hero_foster_result";
inline constexpr auto kHeroInheritWindow = "hero_inherit";
inline constexpr auto kHeroEnchantWindow = "hero_enchant";
inline constexpr auto kHeroHetiWindow = "hero_heti";
inline constexpr auto kEquipmentListWindow = "equipment_list";
inline constexpr auto kEquipmentSelectWindow = "equipment_select";
inline constexpr auto kEquipmentEnchantWindow = "equipment_enchant";
// The log shows the text, so this screen appears there as "zhaoshi_list".
inline constexpr auto kMoveListWindow = "zhaoshi_list";
inline constexpr auto kMoveSelectWindow = "zhaoshi_select";
inline constexpr auto kMoveEnchantWindow = "zhaoshi_enchant";
inline constexpr auto kHorseWindow = "horse";
inline constexpr auto kHorseSelectWindow = "horse_select";
inline constexpr auto kHorseFeedWindow = "horse_feed";
inline constexpr auto kHorseTrainWindow = "horse_train";
inline constexpr auto kHorseInheritWindow = "horse_inherit";
inline constexpr auto kStratagemListWindow = "mice_list";
inline constexpr auto kStratagemSelectWindow = "mice_select";
inline constexpr auto kStratagemEnchantWindow = "mice_enchant";
inline constexpr auto kArmyHireWindow = "army_hire";
inline constexpr auto kSoldierSelectWindow = "soldier_select";

// Fights.
inline constexpr auto kBattleWindow = "battle_v1_0";
inline constexpr auto kCallbackBattleWindow = "battle_v2_0";
inline constexpr auto kQueueBattleWindow = "battle_v3_0";
inline constexpr auto kBattleTestWindow = "battle_test";
// Easily confused with `kBattleWindow`, whose text is "battle_v1_0"; the bare "battle" belongs
// here.
inline constexpr auto kDuelWindow = "battle";
inline constexpr auto kArenaWindow = "arena";
inline constexpr auto kRingContestWindow = "leitai";
// The capital W counts, because the lookup is case-sensitive.
inline constexpr auto kLadderWarWindow = "ladderWar";
inline constexpr auto kLegionWindow = "juntuan";
inline constexpr auto kCampWindow = "camp";
inline constexpr auto kDeputiesWindow = "camp_fujiang";

// The rest.
inline constexpr auto kTimeLimitWindow = "activity_time_limit";
inline constexpr auto kRewardsWindow = "rewards";
inline constexpr auto kPieceRobWindow = "piece_rob";
// `openCharge` sends `OpenCharge` before it opens this screen; a direct `replaceWindow` skips that
// message.
inline constexpr auto kChargeWindow = "charge";
inline constexpr auto kVipWindow = "vip";
inline constexpr auto kBagWindow = "storage";
inline constexpr auto kCodexWindow = "issue";
inline constexpr auto kMailWindow = "mail";
inline constexpr auto kChatWindow = "chatroom";
inline constexpr auto kSetupWindow = "setup";

}  // namespace tripod
