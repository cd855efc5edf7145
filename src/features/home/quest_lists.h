#pragma once

#include "shell/popup.h"

namespace tripod {

/// A list of quests over the home screen, each row with its progress and a button that claims or leads on. The rows
/// are drawn anew at each showing and after each claim.
class QuestList : public Popup {
 public:
  using Popup::Popup;

  void show();

 protected:
  virtual void listenForClaims() = 0;
  virtual void update() = 0;

 private:
  void onClosed() override { announce("item_list_close"); }
};

/// The main quests: the next step of every chain.
class QuestWnd final : public QuestList {
 public:
  explicit QuestWnd(Client& client) : QuestList(client, "brisko/question_ui.json") {}

 private:
  void listenForClaims() override;
  void update() override;
};

/// The daily quests that the lord's level lists.
class QuestDaily final : public QuestList {
 public:
  explicit QuestDaily(Client& client) : QuestList(client, "brisko/daily_question_ui.json") {}

 private:
  void listenForClaims() override;
  void update() override;
  void goTo(int id);
};

}  // namespace tripod
