#pragma once

namespace tripod {

class Client;

void registerCampaign(Client& client);

}  // namespace tripod
