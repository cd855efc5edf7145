#pragma once

namespace tripod {

/// The guide's moment when the creation, management, member, applications or rules popup of the legion has closed.
inline constexpr auto kLegionPopupClosed = "juntuan_create_close";

}  // namespace tripod
