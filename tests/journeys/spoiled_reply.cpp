/*
 * Turns a good server reply into a bad one, to try how the client bears it. pickFault draws the
 * kind of damage and spoilReply applies it: the reply is cut, emptied, passed on as it is, or
 * parsed, changed and written out again. Field faults walk down at random to one or more values,
 * while a bad fight changes the records that hold a baseInfo. The random choices all come from the
 * caller's Random.
 */
#include "journeys/spoiled_reply.h"

#include "base/numbers.h"
#include "data/number_list.h"
#include "journeys/ordeal.h"

namespace tripod {
namespace {

// Indexed by the numeric value of Fault, so both must keep the same order.
constexpr const char* kFaultNames[] = {"a field missing", "a null",        "a wrong type",   "a negative number",
                                       "a huge number",   "a tiny number", "a cut-off body", "status 500",
                                       "no answer",       "a late answer", "a bad fight"};
constexpr std::array kFieldFaults{Fault::kMissing,  Fault::kNull, Fault::kWrongType,
                                  Fault::kNegative, Fault::kHuge, Fault::kTiny};
// kLate stands twice, which doubles its share: 0.3 times 2/6 makes one fault in ten, against one
// in twenty for each of the others here. Both lists need the same length, since pickFault chooses
// between them in one conditional expression, which wants a single array type.
constexpr std::array kOtherFaults{Fault::kCutOff, Fault::kStatus500, Fault::kNoAnswer,
                                  Fault::kLate,   Fault::kLate,      Fault::kBadFight};
constexpr double kShareOfFieldFaults = 0.7;
/// One field as a rule, but the large replies would take for ever that way.
constexpr std::array kFieldsAtOnce{1, 1, 1, 4, 12, 40};
constexpr double kChanceOfAWholeBranch = 0.15;
// Limits the damage to short replies: one of 120 bytes gets at most 120 / 50 + 1 = 3 spoiled
// fields, even when 40 are drawn.
constexpr int kBytesPerSpoiledField = 50;
constexpr auto kDigits = "0123456789";

// kMissing and kNull both give a null here; for kMissing the caller then takes the key or item
// out. A wrong type is a text or number in place of a list or record, and a text, an empty list or
// a record in place of anything else.
Json spoilValue(const Json& value, Fault fault, Random& random) {
  if (fault == Fault::kNegative) return random.pick(std::array{-1.0, -2e9, -1e300});
  if (fault == Fault::kHuge) return random.pick(std::array{99.0, 99999.0, 2147483647.0, 9223372036854775808.0, 1e300});
  if (fault == Fault::kTiny) return random.pick(std::array{0.0, 0.5});
  if (fault != Fault::kWrongType) return {};
  if (value.isList() || value.isRecord()) return random.pick(std::array<Json, 2>{"../字", 7});
  return random.pick(std::array<Json, 3>{"../字", Json::list(), Json{{"id", 1}}});
}

/// Spoils one number of an instance string, a number list or a date, or one flag of a flag string.
std::string spoilNumberIn(std::string text, Fault fault, Random& random) {
  // Needs a digit in the text, which spoilField checks. No start beyond the last digit is drawn,
  // so the next search succeeds. In "12,345,6" a start at 4 lands in 345, whose bounds are 3 and
  // 6, and a -1 makes it "12,-1,6".
  const std::size_t somewhere = random.between(0, static_cast<int>(text.find_last_of(kDigits)));
  const std::size_t digit = text.find_first_of(kDigits, somewhere);
  const bool isFlags = text.find_first_not_of(kDigits) == std::string::npos;
  // When the number opens the text, nothing is found before it, and npos + 1 wraps round to 0.
  const std::size_t start = isFlags ? digit : text.find_last_not_of(kDigits, digit) + 1;
  const std::size_t end = isFlags ? digit + 1 : std::min(text.find_first_not_of(kDigits, digit), text.size());
  if (fault == Fault::kMissing) return text.substr(0, start);
  return text.replace(start, end - start, spoilValue({}, fault, random).toText());
}

/// Spoils something below `value`, or with `chanceToStop` at each level all of it, and appends the path to `where`.
Json spoilField(Json value, Fault fault, double chanceToStop, Random& random, std::string& where) {
  const bool deeper = !random.chance(chanceToStop);
  if (deeper && !value.fields().empty()) {
    const auto [key, child] = random.pick(value.fields());
    where += "." + key;
    value.set(key, spoilField(child, fault, chanceToStop, random, where));
    // The null of a missing child is taken out by the level that holds its key, so that the key
    // goes as well.
    if (fault == Fault::kMissing && !value.has(key)) value.erase(key);
    return value;
  }
  if (deeper && !value.items().empty()) {
    std::vector<Json> items = value.items();
    const int index = random.between(0, static_cast<int>(items.size()) - 1);
    where += fmt::format("[{}]", index);
    items[index] = spoilField(items[index], fault, chanceToStop, random, where);
    if (fault == Fault::kMissing && items[index].isNull()) items.erase(items.begin() + index);
    return Json::list(std::move(items));
  }

  const std::string text = value.isText() ? value.toText() : "";
  const bool holdsNumbers = text.find_first_of(kDigits) != std::string::npos;
  // A text that is a number as a whole is mostly replaced outright, while number lists and dates
  // mostly get one number spoiled inside and keep their form.
  const bool inside = holdsNumbers && random.chance(value.optNumber() ? 0.3 : 0.8);
  value = inside ? spoilNumberIn(text, fault, random) : spoilValue(value, fault, random);
  where += "=" + value.dump();
  return value;
}

std::string spoilFields(const std::string& text, Fault fault, Random& random) {
  Json body = Json::parse(text).value_or(Json());
  const bool inRetval = body.has("retval") && random.chance(0.95);
  Json& target = inRetval ? body.field("retval") : body;
  const int count = std::min(random.pick(kFieldsAtOnce), static_cast<int>(text.size()) / kBytesPerSpoiledField + 1);
  std::string where = "   ";
  for (int left = count; left > 0; --left) {
    where += " ";
    // The chance to stop early is divided among the rounds, so that spoiling 40 fields does not
    // wipe out whole branches far more often than spoiling one. Later rounds work on what earlier
    // ones left.
    const Json spoiled = spoilField(target, fault, kChanceOfAWholeBranch / count, random, where);
    target = spoiled;
  }
  tell(where);
  return body.dump();
}

/// Gives every record below the value, and the value itself, to `change`, the deepest first.
Json eachRecord(Json value, const std::function<void(Json&)>& change) {
  if (value.isRecord()) {
    for (const auto& [key, child] : value.fields()) value.set(key, eachRecord(child, change));
    change(value);
  } else if (value.isList()) {
    std::vector<Json> items = value.items();
    for (Json& item : items) item = eachRecord(std::move(item), change);
    value = Json::list(std::move(items));
  }
  return value;
}

Json everyNumberAs(Json value, double number) {
  if (value.isRecord()) {
    for (const auto& [key, child] : value.fields()) value.set(key, everyNumberAs(child, number));
  } else if (value.isList()) {
    std::vector<Json> items = value.items();
    for (Json& item : items) item = everyNumberAs(std::move(item), number);
    value = Json::list(std::move(items));
  } else if (value.optNumber()) {
    value = value.isText() ? Json(numberToText(number)) : Json(number);
  } else if (value.isText() && value.toText().find_first_of(kDigits) != std::string::npos) {
    std::vector<double> numbers;
    // Keeps how many numbers the text had but nothing else of it, since joinNumbers sees only the
    // new numbers.
    numbers.assign(static_cast<std::size_t>(parseNumbers(value.toText()).size()), number);
    value = joinNumbers(numbers);
  }
  return value;
}

/// A hero's list of attributes, which begins with health, attack, defence, might and intellect, with some changed.
Json changedStats(const Json& stats, const std::function<void(std::vector<Json>&)>& change) {
  std::vector<Json> numbers = stats.items();
  change(numbers);
  return Json::list(std::move(numbers));
}

/// Spoils every fight of the reply in one of the ways that a server may get a fight wrong; false when it has none.
bool spoilFights(Json& body, Random& random) {
  static constexpr const char* kWays[] = {"no rounds",
                                          "no sides",
                                          "stats of one number",
                                          "no might or intellect",
                                          "no attack",
                                          "every number a half",
                                          "icons without pictures"};
  // The number drawn is both the place in kWays and the case tested below, so a new way needs
  // both.
  const int way = random.between(0, static_cast<int>(std::size(kWays)) - 1);
  bool found = false;
  const auto spoilHero = [way](Json& hero) {
    constexpr std::size_t kAttack = 1;
    constexpr std::size_t kMight = 3;
    constexpr std::size_t kIntellect = 4;
    if (!hero.has("basic_list")) return;
    hero.set("basic_list", changedStats(hero["basic_list"], [way](std::vector<Json>& stats) {
               if (way == 2) stats.resize(std::min<std::size_t>(stats.size(), 1));
               for (const std::size_t stat : {kAttack, kMight, kIntellect}) {
                 // Way 3 clears might and intellect, way 4 attack alone; the length check passes
                 // over lists too short to have the stat.
                 const bool zero = way == 3 ? stat != kAttack : way == 4 && stat == kAttack;
                 if (zero && stat < stats.size()) stats[stat] = 0.0;
               }
             }));
  };
  body = eachRecord(std::move(body), [&](Json& record) {
    if (!record.has("baseInfo")) return;
    found = true;
    if (way == 0) record.erase("combat");
    if (way == 1) record.erase("baseInfo");
    if (way >= 2 && way <= 4) record.set("baseInfo", eachRecord(record["baseInfo"], spoilHero));
    if (way == 5) record = everyNumberAs(record, 0.5);
    if (way == 6) {
      record = eachRecord(record, [](Json& each) {
        if (each.has("icon")) each.set("icon", 99999);
      });
    }
  });
  if (found) tell(fmt::format("    {}", kWays[way]));
  return found;
}

}  // namespace

Fault pickFault(Random& random) {
  return random.pick(random.chance(kShareOfFieldFaults) ? kFieldFaults : kOtherFaults);
}

std::string spoilReply(const std::string& command, const std::string& text, Fault fault, Random& random) {
  tell(fmt::format("  {} in {}", kFaultNames[static_cast<int>(fault)], command));
  switch (fault) {
    case Fault::kLate: return text;
    case Fault::kCutOff: return text.substr(0, text.size() / 2);
    // The transport hands both a bad status and a time-out on as an empty text.
    case Fault::kStatus500:
    case Fault::kNoAnswer: return "";
    case Fault::kBadFight: {
      Json body = Json::parse(text).value_or(Json());
      if (spoilFights(body, random)) return body.dump();
      // A reply without a fight gets a field fault instead, so that the draw is not wasted.
      return spoilFields(text, random.pick(kFieldFaults), random);
    }
    default: return spoilFields(text, fault, random);
  }
}

}  // namespace tripod
