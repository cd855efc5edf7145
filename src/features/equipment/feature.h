#pragma once

namespace tripod {

class Client;

/// The equipment list, the enhancement screen and the equipment picker.
void registerEquipment(Client& client);

}  // namespace tripod
