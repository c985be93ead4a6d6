#pragma once

// One scripted user at the main window: mixed actions chosen from a seeded
// generator, each done through the real widgets and checked afterwards.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_dialogs.h"
#include "windows/frm_velmora.h"

namespace soak {

enum class Action { ListClick, KeyMove, RandomPick, MenuSearch, NameSearch, NumberSearch, Music, Chart, kCount };

std::string_view actionName(Action action);

class Session {
 public:
  Session(FRMVelmora& form, testing_support::ScriptedDialogHost& dialogs, std::uint32_t seed);

  // Picks and does one action, then lets Qt finish what it deferred.
  void step();

  const std::array<long, static_cast<std::size_t>(Action::kCount)>& counts() const { return counts_; }
  long dialogsShown() const { return dialogsShown_; }
  // What went wrong, first ones only; and how often in all.
  const std::vector<std::string>& failures() const { return failures_; }
  long failureCount() const { return failureCount_; }

 private:
  void listClick();
  void keyMove();
  void randomPick();
  void menuSearch();
  void nameSearch();
  void numberSearch();
  void music();
  void chart();

  // A name as typed: exactly, with a lower-case first letter, or wrong.
  struct Typed {
    std::string text;
    int expectedRow;  // -1: not found
  };
  Typed typedName();

  void expectShown(std::string_view what);
  void expectSelected(std::string_view what, int row);
  void expectMessages(std::string_view what, std::vector<std::string> prompts);
  void fail(std::string what);
  int pick(int count);

  FRMVelmora& form_;
  testing_support::ScriptedDialogHost& dialogs_;
  std::mt19937 random_;
  std::vector<std::string> names_;
  std::array<long, static_cast<std::size_t>(Action::kCount)> counts_{};
  long dialogsShown_ = 0;
  std::vector<std::string> failures_;
  long failureCount_ = 0;
};

}  // namespace soak
