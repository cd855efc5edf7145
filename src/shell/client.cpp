/*
 * Builds the parts that one run of the game needs, hands out references to them, and keeps the
 * services by type. All of them sit in one struct, so the order of its members decides what is
 * built first and, reversed, what is destroyed first. Services are added on demand through the
 * `get` template, which looks for one before it makes it.
 */
#include "shell/client.h"

#include <unordered_map>

#include "base/asset_loader.h"
#include "base/random.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "engine/user_defaults.h"
#include "model/player.h"
#include "native/native.h"
#include "shell/service.h"

namespace tripod {

struct Client::Parts {
  Parts(const Machine& given, const NativeSettings& settings, std::unique_ptr<AMFHttpClient> transport)
      : machine(given),
        random(machine.seed),
        native(settings, machine.log, std::move(transport)),
        assets(AssetLoader::shippedFolder(), native.folders().writable),
        defaults(native.folders().userDefaults, machine.log),
        tables(assets, machine.log),
        player(tables, machine.clock, machine.log),
        stage(machine.backend, assets, machine.log) {}

  // Members are built in the order declared here, whatever the initialiser list says. `assets` and
  // `defaults` take their folders from `native`, `tables` reads from `assets`, and `player` and
  // `stage` build on those, so moving a member above one it uses would hand it an unbuilt object.
  Machine machine;
  Random random;
  Native native;
  AssetLoader assets;
  UserDefaults defaults;
  Tables tables;
  Player player;
  Signals signals;
  Stage stage;
  /// Last, so that services go before all that they use. They do not use each other as they go.
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services;
};

Client::Client(const Machine& machine, const NativeSettings& settings, std::unique_ptr<AMFHttpClient> transport)
    : parts_(std::make_unique<Parts>(machine, settings, std::move(transport))) {}

// Defined here because `Parts` is incomplete in the header, where its `unique_ptr` could not
// delete it.
Client::~Client() = default;

Log& Client::log() const {
  return parts_->machine.log;
}
const Clock& Client::clock() const {
  return parts_->machine.clock;
}
Random& Client::random() const {
  return parts_->random;
}
Native& Client::native() const {
  return parts_->native;
}
const AssetLoader& Client::assets() const {
  return parts_->assets;
}
UserDefaults& Client::defaults() const {
  return parts_->defaults;
}
Stage& Client::stage() const {
  return parts_->stage;
}
const Tables& Client::tables() const {
  return parts_->tables;
}
Player& Client::player() const {
  return parts_->player;
}
Signals& Client::signals() const {
  return parts_->signals;
}

// Types count from 1, so type 1 names row 0. A type of 0 or beyond the last row changes nothing.
void Client::nameLordsType(int heroType, const std::string& name) {
  auto& rows = parts_->tables.BasicHeros.rows;
  if (heroType >= 1 && heroType <= std::ssize(rows)) rows[static_cast<std::size_t>(heroType - 1)].name = name;
}

// The order matters: listeners hear of the logout while the player's data is still there, and the
// player lets go of the rows before the tables are read anew. The stage comes last.
void Client::reloadAssets() {
  signals().emit(LoggedOut{});
  player().clear();
  parts_->tables.load(assets(), log());
  stage().reloadAssets();
}

Service* Client::findService(std::type_index type) const {
  const auto found = parts_->services.find(type);
  return found == parts_->services.end() ? nullptr : found->second.get();
}

// Takes ownership of `owned`. The map holds pointers, so references to services stay valid when
// later additions make it grow.
Service& Client::addService(std::type_index type, Service* owned) {
  return *parts_->services.emplace(type, std::unique_ptr<Service>(owned)).first->second;
}

}  // namespace tripod
