#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/log.h"
#include "engine/scheduler.h"
#include "engine/widgets/widget.h"
#include "shell/service.h"

namespace tripod {

/// A screen, popup, page or bar: an object that outlives its widgets.
///
/// Whatever draws later (a timer, an observer, a reply's callback) is made in `scope()`, which ends with the widgets.
/// So no such callback needs to ask whether the view is still there.
class View : public Service {
 public:
  using Service::Service;

 protected:
  /// The widgets loaded from the layout. Throws when the view has none just now.
  Widget& ui() const;
  template <typename T = Widget>
  T& find(std::string_view path) const {
    return ui().find<T>(path);
  }

  const Scope& scope() const { return scope_; }
  /// `callback`, made to do nothing once the present widgets are gone.
  template <typename Callback>
  auto bind(Callback callback) const {
    return scope_.bind(std::move(callback));
  }
  /// Hears every `Message` from now until the scope ends, with or without the message as argument. A screen hears
  /// only while it is the current one.
  template <typename Message, typename Listener>
  void listen(Listener listener) const {
    signals().connect<Message>(scope_, [this, listener = std::move(listener)](const Message& message) {
      if (!hears()) return;
      log().guard([&] {
        if constexpr (std::is_invocable_v<const Listener&, const Message&>) {
          listener(message);
        } else {
          listener();
        }
      });
    });
  }
  Timer every(double seconds, std::function<void()> callback) const;
  Timer after(double seconds, std::function<void()> callback) const;
  Timer eachFrame(std::function<void()> callback) const;

  /// For a request without which the view stays empty: calls `send` now, and again for as long as it returns false
  /// because another call is pending.
  void sendWhenFree(const std::function<bool()>& send) const;

  /// Asks in a message box, and calls `onOk` if the player agrees while the view is still there.
  void confirm(std::string text, std::function<void()> onOk) const;

  // For the kinds of view.

  bool isBuilt() const { return ui_ != nullptr; }
  /// Whether messages reach the view's listeners just now.
  virtual bool hears() const { return true; }
  /// Loads a layout as `ui()` and attaches it to `parent`.
  Widget& build(std::string_view layout, Node& parent);
  void endScope() { scope_.reset(); }
  /// Ends the scope and removes the widgets.
  void discard();

 private:
  std::shared_ptr<Widget> ui_;
  Scope scope_;
};

}  // namespace tripod
