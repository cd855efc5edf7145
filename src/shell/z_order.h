#pragma once

/// The z orders of the base scene.
namespace tripod::z_order {

inline constexpr int kScreen = 0;
inline constexpr int kBars = 10;
inline constexpr int kFloatTexts = 100;
inline constexpr int kPopup = 1000;
/// The guide's overlay, and the popups that open over other popups.
inline constexpr int kModal = 1001;
/// The remoting client's boxes, which the guide must not cover.
inline constexpr int kErrorBox = 1002;
inline constexpr int kBusy = 1005;
/// What stands in for the platform's own dialogs.
inline constexpr int kPlatformDialog = 1010;

}  // namespace tripod::z_order
