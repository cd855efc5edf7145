#include "shell/float_texts.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/margin_image.h"
#include "shell/window_factory.h"
#include "shell/z_order.h"

namespace tripod {
namespace {

constexpr double kFloatFontSize = 22;
constexpr double kFloatSeconds = 2;
constexpr Vec2 kFloatRise{0, 100};
constexpr Size kFloatShadeMargin{120, 10};

Vec2 floatOrigin(const Node* node) {
  if (!node || !node->parent()) return kDesignSize.center();
  Vec2 origin = node->parent()->toWorld(node->position());
  if (node->anchor().x == 0) origin.x += node->size().width / 2;
  if (node->anchor().x == 1) origin.x -= node->size().width / 2;
  return origin;
}

/// The popup that `node` lies in if that covers the float layer, else that layer.
Node& layerAbove(const Node* node, Node& floatLayer) {
  for (Node* holder = node ? node->parent() : nullptr; holder; holder = holder->parent()) {
    if (holder->parent() == floatLayer.parent() && holder->z() > floatLayer.z()) return *holder;
  }
  return floatLayer;
}

void addRisingText(Node& layer, std::string_view text, Vec2 position) {
  auto label = layer.stage().make<Label>(text, kFloatFontSize);
  label->setName("float_text");
  label->setOutline(1);
  // A long text breaks into lines, so that it stays on the screen with its shade around it, at its own size.
  const double widest = kDesignSize.width - kFloatShadeMargin.width;
  if (label->size().width > widest) label->setWrap(widest);

  // Without a shade behind it the text is lost on parchment.
  auto& shade = layer.add<ImageView>("plate_shade.png");
  const Size shaded{label->size().width + kFloatShadeMargin.width, label->size().height + kFloatShadeMargin.height};
  shade.setSize(shaded);
  shade.setPosition({std::clamp(position.x, shaded.width / 2, kDesignSize.width - shaded.width / 2), position.y});
  shade.addChild(label).setPosition(shade.size().center());
  shade.runAction(act::sequence({act::moveBy(kFloatSeconds, kFloatRise), act::removeSelf()}));
}

}  // namespace

FloatTexts::FloatTexts(Client& client)
    : Service(client), layer_(stage().root().addChild(stage().make<Node>(), z_order::kFloatTexts)) {
  layer_.setName("float_layer");
}

void FloatTexts::showFloatlabel(std::string_view text, const Node* node, Vec2 offset) {
  if (windows().getCurrent()) addRisingText(layer_, text, floatOrigin(node) + offset);
}

void FloatTexts::showComingSoon(const Node* entry) {
  if (windows().getCurrent()) addRisingText(layerAbove(entry, layer_), "即将开启", floatOrigin(entry));
}

void FloatTexts::clear() {
  layer_.removeAllChildren();
}

}  // namespace tripod
