#pragma once

// The format rules of one catalogue field each. A rule returns an empty
// string when the text is well formed, otherwise what is wrong with it, so a
// failure can name the entry and the rule together.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue::rules {

std::string checkName(std::string_view name);
std::string checkKind(std::string_view kind);
std::string checkHeight(std::string_view height);
std::string checkWeight(std::string_view weight);
std::string checkDescription(std::string_view description);
std::string checkType(std::string_view type);
std::string checkAttacks(std::span<const std::string_view> attacks);
std::string checkEvolution(std::string_view evolution);

// Total inches of a well-formed height.
int heightInches(std::string_view height);
// Tenths of a pound of a well-formed weight.
int weightTenths(std::string_view weight);
// The level of a level-marked attack line (leading blank allowed), else 0.
int attackLevel(std::string_view line);
// The steps of an evolution text; none for "None".
std::vector<std::string_view> evolutionSteps(std::string_view evolution);
// The TARGET of every step of a well-formed evolution text; none for "None".
std::vector<std::string> evolutionTargets(std::string_view evolution);
// The type names of a type text, split at "/".
std::vector<std::string_view> typeNames(std::string_view type);

std::string upper(std::string_view text);

}  // namespace catalogue::rules
