// The real About box as it is laid out on the screen: its text stands in
// exactly the three lines its carriage returns make, none of them wrapped.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTextLayout>
#include <QTextOption>
#include <string>

#include "support/data_folder.h"
#include "toolkit/events.h"
#include "toolkit/widget_probe.h"
#include "windows/frm_velmora.h"

namespace {

// Where a label draws its text: inside its margin and indent.
QRect textRect(const QLabel& label) {
  QRect rect = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
  if (indent > 0) rect.setLeft(rect.left() + indent);
  return rect;
}

// The lines the label's text breaks into at the label's width, in its font.
int laidOutLines(const QLabel& label) {
  const int width = textRect(label).width();
  int lines = 0;
  for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      ++lines;
    }
    layout.endLayout();
  }
  return lines;
}

struct SeenAbout {
  QString title;
  QString text;
  int laidOut = 0;
  int inkedLines = 0;
  bool fits = false;
};

TEST(RealAboutBox, ItsTextStandsInThreeLines) {
  testing_support::DataFolder data;
  FRMVelmora form;
  form.show();
  SeenAbout seen;
  toolkit_tests::ModalDriver driver([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      ADD_FAILURE() << "the modal widget is no message box";
      return;
    }
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
      ADD_FAILURE() << "the box has no text label";
      box->reject();
      return;
    }
    seen.title = box->windowTitle();
    seen.text = label->text();
    seen.laidOut = laidOutLines(*label);
    // What the screen shows: the runs of rows that hold ink.
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor paper = label->palette().color(label->backgroundRole());
    seen.inkedLines =
        static_cast<int>(toolkit_tests::inkRows(drawn, textRect(*label), paper).size());
    // And each line is narrower than the room it has.
    seen.fits = true;
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
      seen.fits = seen.fits && label->fontMetrics().horizontalAdvance(line) <= textRect(*label).width();
    }
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  toolkit::runEvent([&] { form.MNUAbout_Click(); });

  ASSERT_TRUE(driver.acted());
  EXPECT_FALSE(driver.gaveUp());
  EXPECT_EQ(seen.title, "About");
  EXPECT_EQ(seen.text.count(QLatin1Char('\n')), 2);
  EXPECT_EQ(seen.laidOut, 3) << "the lines break as: " << seen.text.toStdString();
  EXPECT_EQ(seen.inkedLines, 3);
  EXPECT_TRUE(seen.fits);
}

}  // namespace
