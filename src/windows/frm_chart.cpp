#include "windows/frm_chart.h"

#include <array>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue.h"
#include "windows/frm_chart_layout.h"

namespace {

constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr int kFewestBlanks = 5;
constexpr int kMostBlanks = 15;

std::string legendItem(int number) {
  return std::to_string(number) + ". " + std::string(catalogue::elementType(number).name);
}

// Row k holds the types k, k + 3, … k + 12. Each column starts where the
// widest item of the column before it ends plus the fewest blanks; every
// row pads with the run of blanks that lands nearest to that start.
std::array<std::string, kRows> legendRows(const toolkit::Label& measure) {
  std::array<std::string, kRows> rows;
  for (int r = 0; r < kRows; ++r) rows[r] = legendItem(r + 1);
  const std::string fewest(kFewestBlanks, ' ');
  for (int c = 1; c < kColumns; ++c) {
    int start = 0;
    for (const std::string& row : rows) start = std::max(start, measure.textWidth(row + fewest));
    for (int r = 0; r < kRows; ++r) {
      int best = kFewestBlanks;
      int bestMiss = -1;
      for (int n = kFewestBlanks; n <= kMostBlanks; ++n) {
        const int miss = std::abs(measure.textWidth(rows[r] + std::string(n, ' ')) - start);
        if (bestMiss < 0 || miss < bestMiss) {
          best = n;
          bestMiss = miss;
        }
      }
      rows[r] += std::string(best, ' ') + legendItem(r + 1 + 3 * c);
    }
  }
  for (std::string& row : rows) row += ' ';
  return rows;
}

}  // namespace

FRMChart::FRMChart()
    : Form(windows::chartForm(), windows::chartControls(), {}),
      Picture1(control<toolkit::PictureBox>("Picture1")),
      Label4(control<toolkit::Label>("Label4")),
      Label3(control<toolkit::Label>("Label3")),
      Label2(control<toolkit::Label>("Label2")),
      Label1(control<toolkit::Label>("Label1")) {
  const auto rows = legendRows(Label1);
  Label1.setCaption(rows[0]);
  Label2.setCaption(rows[1]);
  Label3.setCaption(rows[2]);
}
