#pragma once

namespace tripod {

class WindowFactory;

void registerCampaign(WindowFactory& windows);

}  // namespace tripod
