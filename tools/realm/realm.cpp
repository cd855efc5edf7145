#include "realm/realm.h"

#include "realm/account.h"
#include "realm/commands.h"
#include "realm/entrance.h"

namespace tripod::realm {
namespace {

Json failure(Error error, const char* message) {
  return {{"error", Json{{"code", static_cast<int>(error)}, {"msg", message}}}};
}

Json envelope(Json retval) {
  if (retval.isRecord() && !retval.has("errorno")) retval.set("errorno", 0);
  return {{"error", Json{{"code", 0}, {"msg", ""}}}, {"retval", std::move(retval)}};
}

Json unknownCommand() {
  return failure(Error::kUnknownCommand, "unknown command");
}

/// The command of a target that starts with the service's name, a version code and a dot.
std::optional<std::string> commandOf(const std::string& target, std::string_view service) {
  if (!target.starts_with(service)) return std::nullopt;
  const std::size_t dot = target.find_first_not_of("0123456789", service.size());
  if (dot == std::string::npos || target[dot] != '.') return std::nullopt;
  return target.substr(dot + 1);
}

}  // namespace

Realm::Realm(Options options)
    : world_(std::make_unique<World>(std::move(options))), commands_(std::make_unique<Commands>()) {}

Realm::~Realm() = default;

std::string Realm::answer(const std::string& target, const std::string& body) {
  const Json request = Json::parse(body).value_or(Json());
  if (!request.isRecord() && request != Json::list()) return failure(Error::kBadParameter, "bad body").dump();

  const std::scoped_lock lock(mutex_);
  Json reply = failure(Error::kServerFault, "server fault");
  world_->log().guard([&] {
    try {
      Json result = dispatch(target, request);
      reply = world_->store().commit() ? std::move(result) : failure(Error::kCannotSave, "cannot save the state");
    } catch (const Refusal& refusal) {
      reply = envelope({{"errorno", static_cast<int>(refusal.error)}});
    }
  });
  world_->store().rollBack();
  return reply.dump();
}

Json Realm::dispatch(const std::string& target, const Json& body) {
  if (const auto command = commandOf(target, "loginService")) {
    const EntranceCommand handler = findLoginCommand(*command);
    return handler != nullptr ? envelope(handler(*world_, body)) : unknownCommand();
  }
  if (const auto command = commandOf(target, "project")) {
    const EntranceCommand handler = findRoleCommand(*command);
    return handler != nullptr ? envelope(handler(*world_, body)) : play(*command, body);
  }
  return unknownCommand();
}

Json Realm::play(const std::string& command, const Json& body) {
  const Commands::Handler* handler = commands_->find(command);
  if (handler == nullptr) return unknownCommand();
  const Guid guid = Account::loggedIn(*world_, body).guid();
  require(guid == body["guid"].toInt64(), Error::kNoSuchCharacter);

  Call call(world_->character(guid), body);
  call.me().countLoginDay();
  (*handler)(call);
  return call.isEnveloped() ? envelope(call.fields()) : call.fields();
}

Seconds Realm::now() const {
  return world_->now();
}

void Realm::advance(Seconds seconds) {
  world_->advance(seconds);
}

void Realm::editCharacter(const std::function<void(const Character&)>& edit) {
  editWorld([&](World& world) { edit(world.character(world.shared("realm")["last_login"])); });
}

void Realm::editWorld(const std::function<void(World&)>& edit) {
  const std::scoped_lock lock(mutex_);
  try {
    edit(*world_);
    world_->store().commit();
  } catch (const Refusal& refusal) {
    world_->store().rollBack();
    throw std::runtime_error(fmt::format("the stand-in refused with {}", static_cast<int>(refusal.error)));
  }
}

std::vector<std::string> Realm::faults() {
  const std::scoped_lock lock(mutex_);
  return world_->log().reports();
}

}  // namespace tripod::realm
