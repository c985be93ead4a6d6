// What a screen reader gets from the windows: every control is named, the
// labels and caption boxes read as their text, the picture box as a graphic
// with its hover text, the decorative image as nothing to read.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "toolkit/events.h"
#include "toolkit/qt_text.h"
#include "windows/frm_chart.h"
#include "windows/frm_velmora.h"

namespace {

using testing_support::DataFolder;
using testing_support::ScriptedDialogHost;

QAccessibleInterface* accessibleOf(const toolkit::Control& control) {
  return QAccessible::queryAccessibleInterface(control.widget());
}

// The caption as the screen shows it: a CR alone starts a new line.
QString shownCaption(const toolkit::Label& label) {
  return QString::fromStdString(label.caption()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The names a screen reader walking the window's tree can reach from the
// top-level window: every visible one, or those of one role only.
std::vector<QString> readWindow(const toolkit::Form& form, std::optional<QAccessible::Role> role = std::nullopt) {
  std::vector<QString> names;
  const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    if (!node || node->state().invisible) return;
    if (!role || node->role() == *role) names.push_back(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
  };
  walk(QAccessible::queryAccessibleInterface(form.window()));
  return names;
}

bool contains(const std::vector<QString>& texts, const QString& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() { form.show(); }

  void select(int number) {
    toolkit::runEvent([&] { form.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
  }

  std::vector<const toolkit::Form*> bothWindows() {
    toolkit::runEvent([&] { form.MNUChart_Click(); });
    return {&form, form.chartWindow()};
  }

  DataFolder data;
  ScriptedDialogHost dialogs;
  FRMVelmora form;
};

// The role a screen reader announces for each kind of control.
QAccessible::Role expectedRole(toolkit::ControlKind kind) {
  switch (kind) {
    case toolkit::ControlKind::Label:
      return QAccessible::StaticText;
    case toolkit::ControlKind::PictureBox:
    case toolkit::ControlKind::Image:
      return QAccessible::Graphic;
    case toolkit::ControlKind::ListBox:
      return QAccessible::List;
    case toolkit::ControlKind::CheckBox:
      return QAccessible::CheckBox;
    case toolkit::ControlKind::TextBox:
      return QAccessible::EditableText;
    case toolkit::ControlKind::CommandButton:
      return QAccessible::Button;
    case toolkit::ControlKind::Frame:
      return QAccessible::Grouping;
    case toolkit::ControlKind::MultimediaControl:
      return QAccessible::Client;
  }
  return QAccessible::NoRole;
}

TEST_F(AccessibilityTest, EveryControlOfBothWindowsHasANameAndTheRoleOfItsKind) {
  const auto windows = bothWindows();
  ASSERT_NE(windows[1], nullptr);
  for (const toolkit::Form* window : windows) {
    for (const auto& control : window->controls()) {
      SCOPED_TRACE(std::string(control->name()));
      QAccessibleInterface* iface = accessibleOf(*control);
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), expectedRole(control->spec().kind));
      if (control->spec().kind == toolkit::ControlKind::Label) {
        EXPECT_EQ(iface->text(QAccessible::Name), shownCaption(static_cast<const toolkit::Label&>(*control)));
      } else if (control->spec().kind == toolkit::ControlKind::Image) {
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty()) << "decoration has no name to read";
      } else {
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), toolkit::accessibleNameOf(control->spec()));
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
      }
    }
  }
}

TEST_F(AccessibilityTest, EveryLabelOfBothWindowsIsReadFromTheWindowsTree) {
  for (const toolkit::Form* window : bothWindows()) {
    const std::vector<QString> read = readWindow(*window, QAccessible::StaticText);
    for (const auto& control : window->controls()) {
      if (control->spec().kind != toolkit::ControlKind::Label) continue;
      SCOPED_TRACE(std::string(control->name()));
      EXPECT_TRUE(contains(read, shownCaption(static_cast<const toolkit::Label&>(*control))));
    }
  }
}

// Entries from both halves of the catalogue, each read back as shown.
TEST_F(AccessibilityTest, TheShownEntryIsReadAsTheScreenShowsIt) {
  const int count = static_cast<int>(catalogue::Catalogue::entries().size());
  for (int number : {1, 76, count}) {
    SCOPED_TRACE(number);
    const catalogue::CatalogueEntry& entry = catalogue::Catalogue::entries()[number - 1];
    select(number);
    const std::vector<QString> read = readWindow(form, QAccessible::StaticText);
    const QString name = QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    EXPECT_TRUE(contains(read, "Name - " + name));
    EXPECT_TRUE(contains(read, "# " + QString::number(number)));
    EXPECT_TRUE(contains(read, "Descrption - " + QString::fromUtf8(entry.description.data(),
                                                                   static_cast<qsizetype>(entry.description.size()))));
    // The attacks sit one to a line, read as the lines they are.
    ASSERT_FALSE(entry.attacks.empty());
    const QString attacks = accessibleOf(form.LBLAttacks)->text(QAccessible::Name);
    EXPECT_TRUE(attacks.startsWith("Attacks - \n"));
    EXPECT_EQ(attacks.count(QLatin1Char('\n')), static_cast<qsizetype>(entry.attacks.size()));
    for (const toolkit::Label* label :
         {&form.LBLName, &form.LBLKind, &form.LBLHt, &form.LBLwt, &form.LBLType, &form.LBLEvo}) {
      EXPECT_EQ(accessibleOf(*label)->text(QAccessible::Name), shownCaption(*label));
    }
    QAccessibleInterface* picture = accessibleOf(form.PICQuorrel);
    EXPECT_EQ(picture->text(QAccessible::Name), "Picture");
    EXPECT_EQ(picture->text(QAccessible::Description), "Picture of " + name);
  }
}

TEST_F(AccessibilityTest, CaptionBoxesReadAsTheirTextsAndTheDecorationAsNothing) {
  const struct {
    const toolkit::TextBox* box;
    QString text;
  } captions[] = {{&form.Text3, "Search By Name :"}, {&form.Text4, "Search By Number :"}};
  for (const auto& c : captions) {
    SCOPED_TRACE(c.text.toStdString());
    QAccessibleInterface* iface = accessibleOf(*c.box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), c.text);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.box->text()) << "the name is not what the box shows";
    EXPECT_TRUE(iface->state().readOnly);
  }

  QAccessibleInterface* image = accessibleOf(form.Image1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->role(), QAccessible::Graphic);
  EXPECT_TRUE(image->text(QAccessible::Name).isEmpty());
  EXPECT_TRUE(image->text(QAccessible::Description).isEmpty());
  EXPECT_FALSE(image->state().focusable);

  // Nothing in the window is read by a control's internal name.
  select(76);
  const std::vector<QString> names = readWindow(form);
  for (const auto& control : form.controls()) {
    const QString internal = toolkit::toQt(control->name());
    EXPECT_FALSE(contains(names, internal)) << internal.toStdString() << " is read by its control name";
  }
}

// The picture box says whose picture it shows; its hover text, which a
// click writes and which may look like markup, is not what it is read by.
TEST_F(AccessibilityTest, ThePictureBoxSaysWhosePictureItShows) {
  QAccessibleInterface* picture = accessibleOf(form.PICQuorrel);
  EXPECT_EQ(picture->text(QAccessible::Description), "No picture shown yet");
  form.PICQuorrel.setToolTipText("<b>Mossy</b> & Co");
  EXPECT_EQ(picture->text(QAccessible::Description), "No picture shown yet");
  select(2);
  EXPECT_EQ(picture->text(QAccessible::Description), "Picture of " + toolkit::toQt(catalogue::Catalogue::entry(2).name));
}

}  // namespace
