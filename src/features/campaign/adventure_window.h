#pragma once

#include "features/campaign/stage_list.h"
#include "shell/window.h"

namespace tripod {

class TableView;
struct Swept;

/// The campaign map: a strip of chapters above the stages of the one that is shown.
class AdventureWindow final : public WINDOW {
 public:
  static constexpr auto kName = kCampaignWindow;
  explicit AdventureWindow(Client& client) : WINDOW(client, kName, "brisko/adventure_ui_1.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;

  TableView& chapterStrip() const;
  TableView& stageList() const;

  void showMap();
  void showChapter(int chapter);
  void showNextChapter();
  void moveToBottom();
  void toggleDetail(int index);
  void showSweep(const Swept& sweep);
  void refreshSweepLabel();

  void fillChapter(Widget& cell, int chapter);
  void fillRow(Widget& panel, const StageListRow& row);
  void fillStage(Widget& panel, const MapRow& stage);
  void fillTreasure(Widget& panel, const MapRow& stage);
  void fillDetail(Widget& panel, const MapRow& stage);
  void fillLoot(Widget& panel, const MapRow& stage);

  int shown_chapter_ = 1;
  std::vector<StageListRow> rows_;
  /// The stage whose detail panel is open, or null.
  const MapRow* expanded_ = nullptr;
};

}  // namespace tripod
