// Every entry's captions fit their labels on screen: the caption wrapped at
// the label's inside width, in the label's own font, is no taller and no
// wider than the label's inside.

#include <QFontMetrics>
#include <QFrame>
#include <sstream>
#include <string>

#include "toolkit/controls.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

// What the screen shows for a caption: a CR starts a new line.
QString onScreen(const std::string& caption) {
  return QString::fromStdString(caption).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Empty when the caption fits, else what it needs.
std::string overflow(const toolkit::Label& label) {
  auto* frame = static_cast<QFrame*>(label.widget());
  const QRect inside = frame->contentsRect();
  const QRect needed =
      QFontMetrics(frame->font())
          .boundingRect(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, onScreen(label.caption()));
  if (needed.height() <= inside.height() && needed.width() <= inside.width()) return {};
  std::ostringstream out;
  out << label.name() << " \"" << visible(label.caption()) << "\" needs " << needed.width() << " x " << needed.height()
      << ", has " << inside.width() << " x " << inside.height();
  return out.str();
}

using CaptionFit = WindowTest;

TEST_F(CaptionFit, DesignTimeCaptionsFit) {
  for (const auto& control : form.controls()) {
    if (auto* label = dynamic_cast<const toolkit::Label*>(control.get())) {
      EXPECT_EQ(overflow(*label), "");
    }
  }
}

TEST_F(CaptionFit, EveryEntrysCaptionsFitTheirLabels) {
  std::vector<std::string> misfits;
  for (int number = 1; number <= catalogue::Catalogue::kCount; ++number) {
    form.List1.setListIndex(static_cast<std::int16_t>(number - 1));
    for (const char* name : kShownLabels) {
      const std::string problem = overflow(form.control<toolkit::Label>(name));
      if (!problem.empty()) misfits.push_back("entry " + std::to_string(number) + ": " + problem);
    }
  }
  std::string all;
  for (const std::string& misfit : misfits) all += misfit + "\n";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " captions do not fit:\n" << all;
}

}  // namespace
}  // namespace windows_test
