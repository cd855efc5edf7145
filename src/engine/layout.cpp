/*
 * Builds widget trees from JSON descriptions once the expander has resolved their styles, includes
 * and repeats. Creation runs from parent to child, since a child is laid out against its parent's
 * size, and each widget is finished after its children are attached. Errors gather the path of
 * widgets on their way out; loading a file reports them, while building from code passes them to
 * the caller.
 */
#include "engine/layout.h"

#include <charconv>
#include <stdexcept>

#include "base/log.h"
#include "engine/json_asset.h"
#include "engine/layout_expander.h"
#include "engine/layout_properties.h"
#include "engine/widgets.h"

namespace tripod {
namespace {

std::shared_ptr<Widget> makeWidget(Stage& stage, std::string_view type) {
  if (type == "panel") return stage.make<Panel>();
  if (type == "image") return stage.make<ImageView>();
  if (type == "button") return stage.make<Button>();
  if (type == "label") return stage.make<Label>();
  if (type == "bitmap_label") return stage.make<BitmapLabel>();
  if (type == "check_box") return stage.make<CheckBox>();
  if (type == "loading_bar") return stage.make<LoadingBar>();
  if (type == "scroll_view") return stage.make<ScrollView>();
  if (type == "page_view") return stage.make<PageView>();
  if (type == "table_view") return stage.make<TableView>();
  if (type == "text_field") return stage.make<TextField>();
  if (type == "armature") return stage.make<Armature>();
  throw std::runtime_error(fmt::format("unknown type \"{}\"", type));
}

std::optional<Color> parseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end of the text, which rejects "#12x456" at the x. Eight digits at most
  // fit the 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff8000" becomes ff8000ff, so a colour without alpha is opaque.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return Color{byte(24), byte(16), byte(8), byte(0)};
}

/// The keys whose values are pictures end in "image", except the track behind a bar.
void collectPictures(const Json& description, std::vector<std::string>& pictures) {
  for (const auto& [key, value] : description.fields()) {
    // Names are gathered at every depth, and one used twice is listed twice.
    if (value.isText() && (key.ends_with("image") || key == "track")) pictures.push_back(value.toText());
    collectPictures(value, pictures);
  }
  for (const Json& item : description.items()) collectPictures(item, pictures);
}

}  // namespace

std::vector<std::string> picturesNamedIn(const Json& description) {
  std::vector<std::string> pictures;
  collectPictures(description, pictures);
  return pictures;
}

Layouts::Layouts(Stage& stage) : stage_(stage) {
  // Creates the first expander, so the pointer is set before any other method uses it.
  purge();
}

// Defined here because the header only declares LayoutExpander, which the unique_ptr must see
// whole to delete.
Layouts::~Layouts() = default;

void Layouts::purge() {
  // A new expander starts with neither files nor style sheet, so references into the old one end
  // here.
  expander_ = std::make_unique<LayoutExpander>(stage_.assets());
}

std::shared_ptr<Widget> Layouts::load(std::string_view path) {
  std::shared_ptr<Widget> tree;
  stage_.log().guard([&] {
    const Json& description = expander_->file(path);
    // The expander already puts the path before its own errors, so only the building of widgets is
    // wrapped.
    locateErrors(path, [&] { tree = instantiate(description, kDesignSize); });
  });
  return tree ? tree : stage_.make<Panel>();
}

std::shared_ptr<Widget> Layouts::build(const Json& description) {
  std::shared_ptr<Widget> tree;
  locateErrors(describeWidget(description), [&] { tree = instantiate(expander_->expand(description), kDesignSize); });
  return tree;
}

std::vector<std::string> Layouts::pictures(std::string_view path) {
  try {
    return picturesNamedIn(expander_->file(path));
  } catch (const std::exception&) {
    return {};  // Loading the file reports what is wrong with it.
  }
}

Color Layouts::color(std::string_view name) {
  // Colours in the style sheet must be hex values themselves; a name there cannot point to another
  // name.
  const auto color =
      name.starts_with('#') ? parseHexColor(name) : parseHexColor(expander_->styleSheet()["colors"][name].toText());
  if (!color) throw std::runtime_error(fmt::format("unknown colour \"{}\"", name));
  return *color;
}

std::shared_ptr<Widget> Layouts::instantiate(const Json& description, Size parentSize) {
  LayoutProperties properties(description, parentSize, *this);
  auto widget = makeWidget(stage_, properties.text("type").value_or("panel"));
  // Children are fetched before unread keys are rejected, so that "children" counts as read.
  const Json& children = properties.value("children");
  widget->readLayout(properties);
  properties.rejectUnread();

  // Taken after the layout is read, because the holder's size is what the children are measured
  // against. The holder may be a node other than the widget itself.
  Node& holder = widget->childHolder();
  for (const Json& child : children.items()) {
    locateErrors(describeWidget(child), [&] { holder.addChild(instantiate(child, holder.size())); });
  }
  widget->finishLayout();
  return widget;
}

}  // namespace tripod
