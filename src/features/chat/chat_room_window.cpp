#include "features/chat/chat_room_window.h"

#include <algorithm>

#include "common/display/player_row.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "proxy/friend_proxy.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr std::size_t kBubblesKept = 21;
constexpr double kScrollSeconds = 1;
/// A bubble is as tall as its template, or taller for a long text.
constexpr double kTextRoom = 48;
constexpr Color kLegionColor{125, 125, 0};

/// The frame of a sender's VIP level; a level out of range takes the nearest tier.
int vipTier(int vip) {
  if (vip >= 11) return 4;
  if (vip >= 8) return 3;
  if (vip >= 4) return 2;
  return 1;
}

}  // namespace

void ChatRoomWindow::create(const WindowParams&) {
  left_ = share(find("pnl_left"));
  right_ = share(find("pnl_right"));
  ui().onTap("btn_page2", [this] {
    sendChannel_ = ChatChannel::kWorld;
    catalogChange(kWorld);
  });
  ui().onTap("btn_page3", [this] { showLegionTab(); });
  // The input box shows its own text as it is typed, and "lbl_text" stays hidden: a box whose text is drawn too small
  // to read and copied into the label only once editing ends would have the player type blind, since the box edits in
  // place here and opens no input window of its own.
  ui().onTap("btn_ok", [this] { send(); });
  listen<ChatRead>([this](const ChatRead& read) { onRead(read.messages); });
  view_ = kNoView;
  catalogChange(kWorld);
  showBars();
}

void ChatRoomWindow::onEnter(const WindowParams&) {
  showBars();
  clearBubbles();
  get<ChatroomProxy>().resume();
  view_ = kNoView;
  catalogChange(kAll);
}

void ChatRoomWindow::prepareExit() {
  clearBubbles();
  get<ChatroomProxy>().pause();
}

bool ChatRoomWindow::inLegion() const {
  return player().juntuan.info.has_value();
}

int ChatRoomWindow::legionId() const {
  return inLegion() ? player().juntuan.info->id : 0;
}

void ChatRoomWindow::catalogChange(View view) {
  if (view == view_) return;
  view_ = view;
  ui().setEnabled("btn_page2", view != kWorld);
  ui().setEnabled("btn_page3", view != kLegion);
  clearBubbles();
  for (const ChatMessage& message : get<ChatroomProxy>().chat_list()) {
    if (shows(message)) addBubble(message);
  }
  layOut();
}

bool ChatRoomWindow::shows(const ChatMessage& message) const {
  switch (view_) {
    case kWorld: return message.channel == ChatChannel::kWorld;
    case kLegion: return message.channel == ChatChannel::kLegion && inLegion() && message.guild == legionId();
    case kAll: return true;
    case kNoView: break;
  }
  return false;
}

void ChatRoomWindow::onRead(const std::vector<ChatMessage>& messages) {
  // Only the newest bubbles stay, so a long read makes only those: the older ones would go at once.
  std::vector<const ChatMessage*> newest;
  for (auto message = messages.rbegin(); message != messages.rend() && newest.size() < kBubblesKept; ++message) {
    if (shows(*message)) newest.push_back(&*message);
  }
  for (auto message = newest.rbegin(); message != newest.rend(); ++message) addBubble(**message);
  layOut();
  if (inLegion()) return;
  sendChannel_ = ChatChannel::kWorld;
  catalogChange(kWorld);
}

void ChatRoomWindow::addBubble(const ChatMessage& message) {
  if (bubbles_.size() >= kBubblesKept) {
    bubbles_.front().node->removeFromParent();
    bubbles_.pop_front();
  }
  const bool own = message.guid == player().role.guid;
  auto bubble = (own ? right_ : left_)->clone<Widget>();
  bubble->setVisible(true);
  bubble->setText("lbl_name", message.name);
  auto& text = bubble->find<Label>("lbl_text");
  text.setText(message.content);
  text.setTextColor(message.channel == ChatChannel::kLegion ? kLegionColor : kBlack);

  // A text of several lines makes the bubble taller, and what lies above the text moves up with it.
  Widget& paper = bubble->find("ImageView_41414");
  const double extra = std::max(0.0, text.size().height + kTextRoom - paper.size().height);
  for (const auto& child : bubble->children()) {
    if (child.get() != &paper) child->setPosition(child->position() + Vec2{0, extra});
  }
  paper.setSize({paper.size().width, paper.size().height + extra});
  text.setPosition(text.position() - Vec2{0, extra / 2});
  bubble->setSize({bubble->size().width, bubble->size().height + extra});
  paper.setImage(fmt::format("chatroom_dialogue_{}.png", vipTier(message.vip)));

  Widget& head = bubble->find("img_head");
  showHeadByIcon(head, tables(), message.icon);
  head.onTap([this, &head, guid = message.guid] { get<FriendProxy>().look(guid, &head); });

  find<ScrollView>("sv_items").content().addChild(bubble);
  bubbles_.push_back({message, std::move(bubble)});
}

void ChatRoomWindow::layOut() {
  auto& view = find<ScrollView>("sv_items");
  double height = 0;
  int tag = static_cast<int>(bubbles_.size());
  for (auto bubble = bubbles_.rbegin(); bubble != bubbles_.rend(); ++bubble) {
    bubble->node->setPosition({0, height});
    bubble->node->setTag(tag--);
    height += bubble->node->size().height;
  }
  view.setInnerHeight(height);
  view.scrollToEnd(kScrollSeconds);
}

void ChatRoomWindow::clearBubbles() {
  for (const Bubble& bubble : bubbles_) bubble.node->removeFromParent();
  bubbles_.clear();
}

void ChatRoomWindow::showLegionTab() {
  if (!inLegion()) {
    messagebox().showText({.text = "主公，加入军团后才可在军团频道发言"});
    return;
  }
  sendChannel_ = ChatChannel::kLegion;
  catalogChange(kLegion);
}

void ChatRoomWindow::send() {
  const std::string text = find<TextField>("txt_input").text();
  if (text.empty()) return;
  const bool toLegion = sendChannel_ == ChatChannel::kLegion && inLegion();
  get<ChatroomProxy>().write(text, toLegion ? ChatChannel::kLegion : ChatChannel::kWorld, toLegion ? legionId() : 0,
                             bind([this](const ChatWritten& written) { onWritten(written); }));
}

void ChatRoomWindow::onWritten(const ChatWritten& written) {
  if (written.failed) return;
  find<TextField>("txt_input").setText("");
  ui().setText("lbl_text", "");
}

}  // namespace tripod
