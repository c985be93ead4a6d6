// The windows under the colour schemes desktops hand to Qt: dark, high
// contrast, with a style of the desktop's own. The layout's white boxes and
// edition colours meet the classic text colours they were laid out with, so
// both windows look as they do under the default scheme, and every caption
// stands out from its background.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/window_fixture.h"
#include "toolkit/events.h"
#include "windows/frm_chart.h"

namespace windows_test {
namespace {

struct Scheme {
  const char* name;
  QRgb text, window, base, button, highlight;
  const char* style;  // the desktop's widget style; nullptr leaves the default
};
// As Qt gets them from GNOME's dark style, KDE's Breeze Dark colours and a
// high-contrast scheme; the last with a style that draws unlike the default.
constexpr Scheme kSchemes[] = {
    {"GNOME dark", 0xf0f0f0, 0x323232, 0x2a2a2a, 0x323232, 0x1b6acb, nullptr},
    {"Breeze Dark", 0xfcfcfc, 0x2a2e32, 0x1b1e20, 0x31363b, 0x3daee9, nullptr},
    {"high contrast", 0xffffff, 0x000000, 0x000000, 0x000000, 0xffff00, "Windows"},
};

QPalette paletteOf(const Scheme& s) {
  QPalette palette{QColor(s.button), QColor(s.window)};
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
    palette.setColor(role, QColor(s.text));
  }
  palette.setColor(QPalette::Base, QColor(s.base));
  palette.setColor(QPalette::Highlight, QColor(s.highlight));
  return palette;
}

// WCAG's contrast ratio of two colours, from 1 to 21.
double contrast(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// How far the text in `area` of `shot` stands out: against the commonest
// colour there, the background, the pixel that stands out most, the ink.
double inkContrast(const QImage& shot, QRect area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  }
  if (counts.empty()) return 0;
  const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
  double most = 1;
  for (const auto& [colour, n] : counts) most = std::max(most, contrast(QColor(colour), QColor(ground)));
  return most;
}

// Where each caption's text is drawn in its window, by what it says.
std::vector<std::pair<std::string, QRect>> captionAreas(QWidget* window, std::vector<toolkit::Label*> labels) {
  std::vector<std::pair<std::string, QRect>> areas;
  const auto add = [&](const QString& text, const QWidget* widget, QRect r) {
    areas.emplace_back(text.simplified().left(24).toStdString(), QRect(widget->mapTo(window, r.topLeft()), r.size()));
  };
  for (toolkit::Label* label : labels) {
    const auto* frame = static_cast<const QFrame*>(label->widget());
    add(QString::fromStdString(label->caption()), frame, frame->contentsRect());
  }
  for (auto* box : window->findChildren<QCheckBox*>()) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    add(box->text(), box, box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
  }
  for (auto* frame : window->findChildren<QGroupBox*>()) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    add(frame->title(), frame,
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame));
  }
  for (auto* caption : window->findChildren<QPlainTextEdit*>()) {
    if (caption->isReadOnly()) add(caption->toPlainText(), caption->viewport(), caption->viewport()->rect());
  }
  for (auto* bar : window->findChildren<QMenuBar*>()) {
    for (QAction* action : bar->actions()) add(action->text(), bar, bar->actionGeometry(action));
  }
  return areas;
}

class ColourSchemeTest : public WindowTest {
 protected:
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QPalette());
    WindowTest::TearDown();
  }

  static void useScheme(const Scheme& scheme) {
    if (scheme.style != nullptr) QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(scheme.style)));
    QApplication::setPalette(paletteOf(scheme));
  }

  struct Looks {
    QImage main, chart;
  };
  // The main window active with entry 1 shown, then its chart window.
  static Looks looksOf(FRMVelmora& window) {
    Looks looks;
    window.show();
    QApplication::setActiveWindow(window.window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.window()));
    toolkit::runEvent([&] { window.List1.setListIndex(0); });
    // The edition boxes repaint once the event loop has run.
    QCoreApplication::processEvents();
    looks.main = window.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    chooseMenu(window, "MNUChart");
    if (FRMChart* chart = window.chartWindow()) {
      looks.chart = chart->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    return looks;
  }
};

// "N pixels differ, the first at X,Y" or "the same".
std::string difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int n = 0;
  QPoint first;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) first = QPoint(x, y);
    }
  }
  if (n == 0) return "the same";
  return std::to_string(n) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
         std::to_string(first.y());
}

TEST_F(ColourSchemeTest, BothWindowsLookAsUnderTheDefaultScheme) {
  const Looks classic = looksOf(form);
  ASSERT_FALSE(classic.chart.isNull());
  for (const Scheme& scheme : kSchemes) {
    SCOPED_TRACE(scheme.name);
    useScheme(scheme);
    FRMVelmora window;
    const Looks seen = looksOf(window);
    EXPECT_EQ(difference(seen.main, classic.main), "the same");
    EXPECT_EQ(difference(seen.chart, classic.chart), "the same");
    // Message boxes are the desktop's own and follow its scheme.
    QMessageBox box(window.window());
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(scheme.window));
  }
}

TEST_F(ColourSchemeTest, EveryCaptionStandsOutFromItsBackground) {
  useScheme(kSchemes[0]);
  FRMVelmora window;
  looksOf(window);
  FRMChart* chart = window.chartWindow();
  ASSERT_NE(chart, nullptr);
  std::vector<std::string> measuredCaptions;
  std::vector<toolkit::Label*> mainLabels{&window.Label1};
  for (const char* name : kShownLabels) mainLabels.push_back(&window.control<toolkit::Label>(name));
  for (auto [shell, labels] : {std::pair{window.window(), mainLabels},
                               std::pair{chart->window(), std::vector{&chart->Label1, &chart->Label2,
                                                                      &chart->Label3, &chart->Label4}}}) {
    const QImage shot = shell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [text, area] : captionAreas(shell, labels)) {
      SCOPED_TRACE(text);
      measuredCaptions.push_back(text);
      const double measured = inkContrast(shot, area);
      if (text == "Karn Version") {
        // Its published red on white, 4.0 : 1, is all it has; its ink
        // falls just short of the full red.
        EXPECT_NEAR(measured, contrast(Qt::red, Qt::white), 0.1);
      } else {
        EXPECT_GE(measured, 4.5);
      }
    }
  }
  // Each kind of caption was found where the window draws it.
  for (const char* text : {"Karn Version", "Vesh Version", "Quick Search", "Version", "Search By Name :", "Chart",
                           "Please Ignore", "1. Cinder"}) {
    EXPECT_TRUE(std::any_of(measuredCaptions.begin(), measuredCaptions.end(),
                            [&](const std::string& c) { return c.starts_with(text); }))
        << text;
  }
}

}  // namespace
}  // namespace windows_test
