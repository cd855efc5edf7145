#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace tripod {

class AMFHttpClient;
class AssetLoader;
class Backend;
class Clock;
class Log;
class Native;
class Player;
class Random;
class Service;
class Signals;
class Stage;
class Tables;
class UserDefaults;
struct NativeSettings;

/// What a client runs on. All of it must outlive the client.
struct Machine {
  Backend& backend;
  const Clock& clock;
  Log& log;
  std::uint64_t seed = 0;
};

/// Owns everything that lasts for one run of the game.
class Client {
 public:
  /// Without `transport`, remoting goes over real HTTP.
  Client(const Machine& machine, const NativeSettings& settings, std::unique_ptr<AMFHttpClient> transport);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  Log& log() const;
  /// The device's clock; server time is the player's.
  const Clock& clock() const;
  Random& random() const;
  Native& native() const;
  const AssetLoader& assets() const;
  UserDefaults& defaults() const;
  Stage& stage() const;
  const Tables& tables() const;
  Player& player() const;
  Signals& signals() const;

  /// The run's one sender, screen, popup or other `Service` of that type, made when it is first asked for.
  template <typename T>
  T& get() {
    if (Service* service = findService(typeid(T))) return static_cast<T&>(*service);
    return static_cast<T&>(addService(typeid(T), new T(*this)));
  }

  /// Writes the lord's name into its type's row, which keeps it until the tables are read anew.
  void nameLordsType(int heroType, const std::string& name);

  /// Reads tables, layouts and pictures anew after a patch has replaced files. That ends all references to rows, so
  /// whoever was logged in is forgotten.
  void reloadAssets();

 private:
  struct Parts;

  Service* findService(std::type_index type) const;
  Service& addService(std::type_index type, Service* owned);

  std::unique_ptr<Parts> parts_;
};

}  // namespace tripod
