#pragma once

#include "engine/widgets/button.h"

namespace tripod {

/// A button that a tap switches on and off. While on it shows its selected picture in place of the plain one.
class CheckBox : public Button {
 public:
  using Button::Button;

  bool isSelected() const { return selected_; }
  /// Calls no handler.
  void setSelected(bool selected) { selected_ = selected; }
  /// Called with the new state when the player has switched the box.
  void onChange(std::function<void(bool selected)> handler) { changeHandler_.set(std::move(handler)); }

  void setSelectedImage(std::string_view picture);

  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<CheckBox>(*this); }
  void handleTouch(const Touch& touch) override;
  const NamedPicture& shownPicture() const override;

 private:
  NamedPicture selectedPicture_;
  Handler<bool> changeHandler_;
  bool selected_ = false;
};

}  // namespace tripod
