// The real end of the program after Exit, Yes, in a child process: it ends
// at once with status 0, whatever windows are open, and runs nothing after
// the thank-you box, the main window's unload handler included.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include "support/data_folder.h"
#include "support/wave_bytes.h"

namespace windows_test {
namespace {

TEST(ExitForReal, EndsAtOnceWithStatusZeroAndNoUnload) {
  testing_support::DataFolder data(false);
  audio::testing::writeFile(data.path("Data/Quorreltheme.wav").toStdString(),
                            audio::testing::waveBytes({}, audio::testing::rampSamples(8000)));
  QProcess child;
  child.setWorkingDirectory(data.dir().path());
  child.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer clock;
  clock.start();
  child.start(QStringLiteral(VELMORA_EXIT_CHILD), {});
  ASSERT_TRUE(child.waitForStarted(10000)) << VELMORA_EXIT_CHILD;
  ASSERT_TRUE(child.waitForFinished(20000));
  const qint64 elapsed = clock.elapsed();

  const QString out = QString::fromUtf8(child.readAllStandardOutput());
  EXPECT_EQ(out.toStdString(),
            "device open\n"
            "chart open\n"
            "exit chosen\n"
            "[Exit] Are You Sure You Want To Exit? (4)\n"
            "[Velmora] Thank you for using Velmora 1.0! (0)\n");
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << child.readAllStandardError().toStdString();
  EXPECT_EQ(child.exitCode(), 0);
  RecordProperty("child_ms", static_cast<int>(elapsed));
  EXPECT_LT(elapsed, 3000) << "the child ran " << elapsed << " ms";
}

}  // namespace
}  // namespace windows_test
