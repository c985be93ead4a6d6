#include "catalogue/rules.h"

#include "catalogue/catalogue.h"

namespace catalogue::rules {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isLetter(char c) { return isUpper(c) || isLower(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPrintable(char c) { return c >= 0x20 && c < 0x7f; }

// A decimal number without leading zeros ("0" itself is fine).
bool isPlainNumber(std::string_view s) {
  if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
  for (char c : s)
    if (!isDigit(c)) return false;
  return true;
}

int toInt(std::string_view s) {
  int value = 0;
  for (char c : s) value = value * 10 + (c - '0');
  return value;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// Words of letters, each capitalised, one blank apart.
bool isCapitalisedWords(std::string_view text, std::size_t maxWords) {
  const auto words = split(text, " ");
  if (words.size() > maxWords) return false;
  for (std::string_view w : words) {
    if (w.empty() || !isUpper(w[0])) return false;
    for (char c : w)
      if (!isLetter(c)) return false;
  }
  return true;
}

// An attack name as shown: printable, capitalised, single blanks inside.
std::string checkAttackName(std::string_view name) {
  if (name.empty()) return "has no attack name";
  if (!isUpper(name[0])) return "attack name does not begin with a capital";
  if (name.back() == ' ' || name.find("  ") != std::string_view::npos) return "attack name has stray blanks";
  for (char c : name)
    if (!isPrintable(c)) return "attack name holds a control character";
  return {};
}

}  // namespace

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (isLower(c)) c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string checkName(std::string_view name) {
  if (name.size() < 3 || name.size() > 16) return "name is not 3 to 16 long";
  if (!isUpper(name[0])) return "name does not begin with a capital";
  if (name.back() == ' ' || name.find("  ") != std::string_view::npos) return "name has stray blanks";
  for (char c : name)
    if (!isLetter(c) && c != ' ' && c != '(' && c != ')' && c != '\'' && c != '.')
      return "name holds a character other than letters, blank, ( ) ' .";
  const std::size_t open = name.find('(');
  const std::size_t close = name.find(')');
  if ((open == std::string_view::npos) != (close == std::string_view::npos) ||
      name.find('(', open + 1) != std::string_view::npos || name.find(')', close + 1) != std::string_view::npos ||
      (open != std::string_view::npos && close < open))
    return "name has unbalanced parentheses";
  return {};
}

std::string checkKind(std::string_view kind) {
  if (kind.size() < 3 || kind.size() > 10) return "kind is not 3 to 10 long";
  if (!isCapitalisedWords(kind, 2)) return "kind is not one or two capitalised words";
  return {};
}

std::string checkHeight(std::string_view height) {
  const std::size_t tick = height.find('\'');
  if (tick == std::string_view::npos || !isPlainNumber(height.substr(0, tick)))
    return "height feet are not a number without leading zeros";
  if (toInt(height.substr(0, tick)) > 28) return "height feet exceed 28";
  const std::string_view rest = height.substr(tick + 1);
  if (rest.size() != 4 || !isDigit(rest[0]) || !isDigit(rest[1]) || rest.substr(2) != "''")
    return "height inches are not two digits followed by ''";
  if (toInt(rest.substr(0, 2)) > 11) return "height inches exceed 11";
  return {};
}

std::string checkWeight(std::string_view weight) {
  const std::size_t dot = weight.find('.');
  if (dot == std::string_view::npos || dot > 4 || !isPlainNumber(weight.substr(0, dot)))
    return "weight pounds are not 1 to 4 digits without leading zeros";
  if (weight.substr(dot + 1).size() != 4 || !isDigit(weight[dot + 1]) || weight.substr(dot + 2) != " lb")
    return "weight does not end in one decimal digit and \" lb\"";
  const int tenths = weightTenths(weight);
  if (tenths < 2 || tenths > 10140) return "weight is outside 0.2 to 1014.0";
  return {};
}

std::string checkDescription(std::string_view text) {
  if (text.size() < 83 || text.size() > 104)
    return "description is " + std::to_string(text.size()) + " characters, not 83 to 104";
  int returns = 0;
  for (char c : text) {
    if (c == '\r')
      ++returns;
    else if (!isPrintable(c))
      return "description holds a control character";
  }
  if (returns > 1) return "description holds more than one CR";
  // Sentences end in a period and are parted by two blanks, or by a CR that
  // stands in for the first of them.
  std::vector<std::string_view> sentences;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '.') continue;
    sentences.push_back(text.substr(start, i + 1 - start));
    if (i + 1 == text.size()) break;
    const std::string_view gap = text.substr(i + 1, 2);
    if (gap != "  " && gap != "\r ")
      return "a period inside a sentence, or sentences not parted by two "
             "blanks or CR and blank";
    start = i + 3;
  }
  if (text.back() != '.') return "description does not end with a period";
  if (sentences.size() > 3) return "description has more than 3 sentences";
  for (std::string_view s : sentences) {
    if (s.size() < 2 || !isUpper(s[0])) return "a sentence does not begin with a capital";
    if (s.find("  ") != std::string_view::npos || s.find('\r') != std::string_view::npos)
      return "a sentence holds stray blanks or a CR";
  }
  return {};
}

std::string checkType(std::string_view type) {
  const auto names = typeNames(type);
  if (names.size() > 2) return "type names more than two types";
  for (std::string_view n : names)
    if (typeNumber(n) == 0) return "type \"" + std::string(n) + "\" is not one of the fifteen";
  if (names.size() == 2 && names[0] == names[1]) return "type names the same type twice";
  return {};
}

std::string checkAttacks(std::span<const std::string_view> attacks) {
  if (attacks.empty() || attacks.size() > 10) return "not 1 to 10 attack lines";
  int lastLevel = 0;
  for (std::size_t i = 0; i < attacks.size(); ++i) {
    std::string_view line = attacks[i];
    const std::string where = "attack line " + std::to_string(i + 1) + ": ";
    if (line.size() > 20) return where + "longer than 20 characters";
    if (!line.empty() && line[0] == ' ') {
      if (i == 0) return where + "the first line begins with a blank";
      line.remove_prefix(1);
    }
    if (line.starts_with("LVL")) {
      if (line.size() < 7 || !isDigit(line[3]) || !isDigit(line[4]) || line[5] != ' ')
        return where + "not LVL, two digits and a blank";
      const int level = attackLevel(attacks[i]);
      if (level < 5 || level > 81) return where + "level outside 05 to 81";
      if (level < lastLevel) return where + "levels not in ascending order";
      lastLevel = level;
      line.remove_prefix(6);
    } else if (lastLevel > 0) {
      return where + "a plain line after a level-marked one";
    }
    if (std::string problem = checkAttackName(line); !problem.empty()) return where + problem;
  }
  return {};
}

std::string checkEvolution(std::string_view evolution) {
  if (evolution == "None") return {};
  const auto steps = split(evolution, " / ");
  if (steps.size() > 3) return "evolution has more than three steps";
  for (std::string_view step : steps) {
    const std::size_t dash = step.find('-');
    if (dash == std::string_view::npos || dash == 0) return "evolution step without \"how-TARGET\"";
    const std::string_view how = step.substr(0, dash);
    const std::string_view target = step.substr(dash + 1);
    const bool byLevel = how.starts_with("LVL") && how.size() > 3 && isPlainNumber(how.substr(3)) && how[3] != '0';
    if (!byLevel && how != "Trade" && !isCapitalisedWords(how, 2))
      return "evolution step \"" + std::string(how) + "\" is not a level, Trade or an item of one or two words";
    if (target.empty() || upper(target) != target) return "evolution target is not in capitals";
  }
  return {};
}

int heightInches(std::string_view height) {
  const std::size_t tick = height.find('\'');
  return toInt(height.substr(0, tick)) * 12 + toInt(height.substr(tick + 1, 2));
}

int weightTenths(std::string_view weight) {
  const std::size_t dot = weight.find('.');
  return toInt(weight.substr(0, dot)) * 10 + (weight[dot + 1] - '0');
}

int attackLevel(std::string_view line) {
  if (!line.empty() && line[0] == ' ') line.remove_prefix(1);
  if (!line.starts_with("LVL") || line.size() < 5 || !isDigit(line[3]) || !isDigit(line[4])) return 0;
  return toInt(line.substr(3, 2));
}

std::vector<std::string_view> evolutionSteps(std::string_view evolution) {
  if (evolution == "None") return {};
  return split(evolution, " / ");
}

std::vector<std::string> evolutionTargets(std::string_view evolution) {
  std::vector<std::string> targets;
  for (std::string_view step : evolutionSteps(evolution)) targets.emplace_back(step.substr(step.find('-') + 1));
  return targets;
}

std::vector<std::string_view> typeNames(std::string_view type) { return split(type, "/"); }

}  // namespace catalogue::rules
