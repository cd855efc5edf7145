/*
 * Answers one request at a time under a mutex: the target's prefix picks the login or the game
 * commands, the handler works on the world, and the store is committed before the reply goes out.
 * Handlers refuse by throwing, and what was not committed is rolled back. A game command leaves
 * its reply in `answering_`; only a successful commit moves it to `answered_`, from which a retry
 * is served.
 */
#include "realm/realm.h"

#include "realm/account.h"
#include "realm/commands.h"
#include "realm/entrance.h"

namespace tripod::realm {
namespace {

Json failure(Error error, const char* message) {
  return {{"error", Json{{"code", static_cast<int>(error)}, {"msg", message}}}};
}

// A refusal takes this form too: the outer code stays 0 and `errorno` holds its number. A handler
// that sets `errorno` itself keeps its value.
Json envelope(Json retval) {
  if (retval.isRecord() && !retval.has("errorno")) retval.set("errorno", 0);
  return {{"error", Json{{"code", 0}, {"msg", ""}}}, {"retval", std::move(retval)}};
}

Json unknownCommand() {
  return failure(Error::kUnknownCommand, "unknown command");
}

/// How long a reply is kept for a retry of its request, whose first reply may have been lost after the command was
/// done. It outlasts the client's wait for a reply and the player's reading of the retry box.
constexpr Seconds kRetrySeconds = 60;

/// The command of a target that starts with the service's name, a version code and a dot.
std::optional<std::string> commandOf(const std::string& target, std::string_view service) {
  if (!target.starts_with(service)) return std::nullopt;
  // For "project100.hero.getList" and the service "project", the first character that is no digit
  // is the dot at 10, which leaves "hero.getList".
  const std::size_t dot = target.find_first_not_of("0123456789", service.size());
  if (dot == std::string::npos || target[dot] != '.') return std::nullopt;
  return target.substr(dot + 1);
}

}  // namespace

Realm::Realm(Options options)
    : world_(std::make_unique<World>(std::move(options))), commands_(std::make_unique<Commands>()) {}

Realm::~Realm() = default;

std::string Realm::answer(const std::string& target, const std::string& body, bool retry) {
  const Json request = Json::parse(body).value_or(Json());
  // A body without fields may also come as an empty list. Text that does not parse has become null
  // and is refused here.
  if (!request.isRecord() && request != Json::list()) return failure(Error::kBadParameter, "bad body").dump();

  const std::scoped_lock lock(mutex_);
  Json reply = failure(Error::kServerFault, "server fault");
  // Without this, a login command's commit would file the previous game command's reply again,
  // under a new time.
  answering_.reset();
  world_->log().guard([&] {
    try {
      Json result = dispatch(target, request, retry);
      if (!world_->store().commit()) {
        reply = failure(Error::kCannotSave, "cannot save the state");
      } else {
        reply = std::move(result);
        if (answering_) answered_[answering_->guid][answering_->request] = {world_->now(), answering_->reply};
      }
    } catch (const Refusal& refusal) {
      reply = envelope({{"errorno", static_cast<int>(refusal.error)}});
    }
  });
  world_->store().rollBack();
  return reply.dump();
}

Json Realm::dispatch(const std::string& target, const Json& body, bool retry) {
  if (const auto command = commandOf(target, "loginService")) {
    const EntranceCommand handler = findLoginCommand(*command);
    return handler != nullptr ? envelope(handler(*world_, body)) : unknownCommand();
  }
  if (const auto command = commandOf(target, "project")) {
    const EntranceCommand handler = findRoleCommand(*command);
    return handler != nullptr ? envelope(handler(*world_, body)) : play(*command, body, retry);
  }
  return unknownCommand();
}

Json Realm::play(const std::string& command, const Json& body, bool retry) {
  const Commands::Handler* handler = commands_->find(command);
  if (handler == nullptr) return unknownCommand();
  const Guid guid = Account::loggedIn(*world_, body).guid();
  // The character named in the body must be the one that the login belongs to.
  require(guid == body["guid"].toInt64(), Error::kNoSuchCharacter);

  std::map<std::string, Answered>& recent = answered_[guid];
  // Only this player's replies are aged here, by server time, so `advance` ages them as well. One
  // that is exactly 60 seconds old still counts.
  std::erase_if(recent, [&](const auto& kept) { return world_->now() - kept.second.at > kRetrySeconds; });
  std::string request = command + " " + body.dump();
  // The same request without the retry mark runs again, and its reply then replaces the kept one.
  if (const auto earlier = recent.find(request); retry && earlier != recent.end()) return earlier->second.reply;

  Call call(world_->character(guid), body);
  // Counted before the handler runs but within the same commit, so a refused command takes the
  // login day back with it.
  call.me().countLoginDay();
  (*handler)(call);
  Json reply = call.isEnveloped() ? envelope(call.fields()) : call.fields();
  answering_ = Answering{guid, std::move(request), reply};
  return reply;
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
