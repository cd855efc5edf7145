/*
 * Shows players and heroes in list rows. Both head functions turn a number into a hero row and
 * fall back to the default portrait with grade 0; showPlayerRow uses the lookup by hero type and
 * adds the texts and the tap.
 */
#include "common/display/player_row.h"

#include "base/numbers.h"
#include "data/hero_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "engine/widgets/widget.h"
#include "model/formatters.h"
#include "proxy/friend_proxy.h"
#include "shell/client.h"
#include "shell/item_icon.h"

namespace tripod {

void showHeadByIcon(Widget& frame, const Tables& tables, int icon) {
  // Searched by a column rather than by key; the first hero with that icon decides the grade of
  // the frame.
  const HeroRow* hero = tables.BasicHeros.firstWhere([icon](const HeroRow& row) { return row.icon == icon; });
  showIcon(frame, smallPicture(hero ? icon : kDefaultIcon), hero ? hero->grade : 0);
}

void showHeadByHero(Widget& frame, const Tables& tables, int heroType) {
  const HeroRow* hero = tables.BasicHeros.find(heroType);
  showIcon(frame, smallPicture(hero ? hero->icon : kDefaultIcon), hero ? hero->grade : 0);
}

void showPlayerRow(Widget& row, Client& client, const PlayerSummary& player, const PlayerRowParts& parts) {
  if (Widget* name = row.tryFind(parts.name)) name->setText(player.name);
  if (Widget* level = row.tryFind(parts.level)) level->setText(levelText(player.level));
  if (Widget* power = row.tryFind(parts.power)) power->setText(numberToText(player.power));
  Widget* head = row.tryFind(parts.head);
  if (head == nullptr) return;
  showHeadByHero(*head, client.tables(), player.heroType);
  // The guid is copied because `player` may be gone by the time of the tap; `client` and `head`
  // are not copied and must still exist then.
  row.onTap(parts.head, [&client, guid = player.guid, head] { client.get<FriendProxy>().look(guid, head); });
}

}  // namespace tripod
