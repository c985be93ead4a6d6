// What the chart window says: the legend of the fifteen numbered types in
// three rows and five columns, the key, and the pictures it is built with.

#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/window_fixture.h"
#include "windows/frm_chart.h"

namespace windows_test {
namespace {

struct LegendItem {
  int number;
  std::string name;
  std::size_t start;  // offset in the caption
};

// Splits a legend row into its items; a run of two or more blanks parts
// two items. blanks receives the lengths of those runs.
std::vector<LegendItem> splitRow(const std::string& row, std::vector<std::size_t>& blanks) {
  std::vector<LegendItem> items;
  std::size_t i = 0;
  while (i < row.size()) {
    const std::size_t start = i;
    std::size_t end = row.find("  ", start);
    if (end == std::string::npos) end = row.size();
    const std::string item = row.substr(start, end - start);
    const std::size_t dot = item.find(". ");
    if (dot == std::string::npos) return {};
    items.push_back({std::stoi(item.substr(0, dot)), item.substr(dot + 2), start});
    i = end;
    const std::size_t next = row.find_first_not_of(' ', i);
    if (next == std::string::npos) break;
    blanks.push_back(next - i);
    i = next;
  }
  return items;
}

class ChartText : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    chooseMenu(form, "MNUChart");
  }
  FRMChart& chart() { return *form.chartWindow(); }
};

TEST_F(ChartText, LegendNamesTheFifteenTypesInFiveColumns) {
  const toolkit::Label* rows[] = {&chart().Label1, &chart().Label2, &chart().Label3};
  std::vector<std::vector<LegendItem>> items;
  for (int k = 1; k <= 3; ++k) {
    const toolkit::Label& label = *rows[k - 1];
    const std::string& caption = label.caption();
    SCOPED_TRACE("row " + std::to_string(k) + ": [" + caption + "]");
    ASSERT_GE(caption.size(), 2u);
    EXPECT_EQ(caption.back(), ' ');
    EXPECT_NE(caption[caption.size() - 2], ' ') << "the row must end with exactly one blank";

    std::vector<std::size_t> blanks;
    auto row = splitRow(caption.substr(0, caption.size() - 1), blanks);
    ASSERT_EQ(row.size(), 5u);
    for (int c = 0; c < 5; ++c) {
      const int number = k + 3 * c;
      EXPECT_EQ(row[c].number, number);
      EXPECT_EQ(row[c].name, catalogue::elementType(number).name);
    }
    for (std::size_t run : blanks) {
      EXPECT_GE(run, 5u);
      EXPECT_LE(run, 15u);
    }
    // The whole row is one line inside the label.
    EXPECT_LE(label.textWidth(caption), label.widget()->width() - 2);
    items.push_back(std::move(row));
  }

  // Where each item starts on screen, in the labels' font: the three rows'
  // items of a column start within one blank of each other, and a column
  // starts clear of the widest item of the column before it.
  const toolkit::Label& measure = chart().Label1;
  for (int k = 0; k < 3; ++k) ASSERT_EQ(rows[k]->widget()->font(), measure.widget()->font());
  const int blank = measure.textWidth(" ");
  ASSERT_GT(blank, 0);
  int previousEnd = 0;
  for (int c = 0; c < 5; ++c) {
    int left = INT_MAX, right = 0, end = 0;
    for (int k = 0; k < 3; ++k) {
      const std::string& caption = rows[k]->caption();
      const int x = measure.textWidth(caption.substr(0, items[k][c].start));
      left = std::min(left, x);
      right = std::max(right, x);
      const std::string item = std::to_string(items[k][c].number) + ". " + items[k][c].name;
      end = std::max(end, x + measure.textWidth(item));
    }
    SCOPED_TRACE("column " + std::to_string(c + 1));
    EXPECT_LE(right - left, blank) << "items start at " << left << " to " << right << " px";
    if (c > 0) {
      EXPECT_GE(left - previousEnd, 3 * blank) << "the column runs into the one before it";
    }
    previousEnd = end;
  }
}

TEST_F(ChartText, KeyExplainsTheChartWithTypesThreeAndTwo) {
  const std::string three(catalogue::elementType(3).name);
  const std::string two(catalogue::elementType(2).name);
  EXPECT_EQ(chart().Label4.caption(),
            "Chart Key - The Value in the box  is how well the Quorrel type on the side does against the Quorrel on "
            "the top.    Example - Type 3, " +
                three + ", does Great against Type 2, " + two + ".");
  // The example must be true of the chart.
  EXPECT_EQ(catalogue::grade(3, 2), catalogue::Grade::Great);

  // Wrapped by the label, the whole key fits inside it.
  const QWidget* label = chart().Label4.widget();
  const QRect area = label->contentsRect().adjusted(1, 0, -1, 0);
  const QRect needed = QFontMetrics(label->font())
                           .boundingRect(QRect(area.topLeft(), QSize(area.width(), 10000)),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                         QString::fromStdString(chart().Label4.caption()));
  EXPECT_LE(needed.height(), area.height()) << "the key is cut off";
}

// The pictures come from the art generator, built into the program.
TEST_F(ChartText, ChartPictureAndIcon) {
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/velmora/chart.gif")));
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/velmora/chart.ico")));
  const toolkit::Picture& picture = chart().Picture1.picture();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 343);
  EXPECT_EQ(picture.height(), 298);

  const QIcon icon = chart().window()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const auto sizes = icon.availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16))) << "icon sizes: " << sizes.size();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

}  // namespace
}  // namespace windows_test
