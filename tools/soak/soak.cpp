// velmora-soak: one scripted user at the main window for many mixed actions
// in one process, with resident memory and open file descriptors sampled.
// After the warm-up both must stay flat. Run it from the build folder, so
// that the pictures and the theme in Data/ are found.

#include <QApplication>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "process_sample.h"
#include "soak_session.h"
#include "support/scripted_dialogs.h"
#include "windows/frm_velmora.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_SOAK_ASAN 1
#endif
#endif

namespace {

// The offscreen platform says so for every window raised; nothing to see.
QtMessageHandler qtHandler = nullptr;

void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (qtHandler != nullptr) {
    qtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

struct Options {
  long actions = 20000;
  long warmup = -1;  // a tenth of the actions unless given
  long samples = 40;
  std::uint32_t seed = 1;
  long maxGrowthKb = 1024;
  int maxFdGrowth = 0;
  bool trace = false;  // print every sample
};

int usage() {
  std::fprintf(stderr,
               "usage: velmora-soak [--actions N] [--warmup N] [--samples N] [--seed N]\n"
               "                    [--max-growth-kb N] [--max-fd-growth N] [--trace]\n");
  return 2;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) {
      options.trace = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* flag = argv[i];
    char* end = nullptr;
    const long value = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || value < 0) return false;
    if (std::strcmp(flag, "--actions") == 0) options.actions = value;
    else if (std::strcmp(flag, "--warmup") == 0) options.warmup = value;
    else if (std::strcmp(flag, "--samples") == 0) options.samples = value;
    else if (std::strcmp(flag, "--seed") == 0) options.seed = static_cast<std::uint32_t>(value);
    else if (std::strcmp(flag, "--max-growth-kb") == 0) options.maxGrowthKb = value;
    else if (std::strcmp(flag, "--max-fd-growth") == 0) options.maxFdGrowth = static_cast<int>(value);
    else return false;
  }
  if (options.warmup < 0) options.warmup = options.actions / 10;
  return options.actions > options.warmup && options.samples > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
  qtHandler = qInstallMessageHandler(dropPlatformChatter);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  Options options;
  if (!parse(argc, argv, options)) return usage();
  for (const char* needed : {"Data/001.jpg", "Data/Quorreltheme.wav"}) {
    if (!QFileInfo::exists(needed)) {
      std::fprintf(stderr, "velmora-soak: no %s here: run it from the build folder\n", needed);
      return 2;
    }
  }

  testing_support::ScriptedDialogHost dialogs;
  const auto started = std::chrono::steady_clock::now();
  long actionsDone = 0;
  std::vector<soak::ProcessSample> samples;
  soak::ProcessSample atStart;
  std::vector<std::string> fdsAfterWarmup;
  std::vector<std::string> fdsAtEnd;
  long failures = 0;
  {
    FRMVelmora form;
    form.show();
    QApplication::processEvents();
    atStart = soak::sampleProcess();
    soak::Session session(form, dialogs, options.seed);

    for (; actionsDone < options.warmup; ++actionsDone) session.step();
    const long measured = options.actions - options.warmup;
    samples.push_back(soak::sampleProcess());
    fdsAfterWarmup = soak::openFdTargets();
    for (long i = 1; i <= measured; ++i, ++actionsDone) {
      session.step();
      if (i * options.samples / measured != (i - 1) * options.samples / measured) {
        samples.push_back(soak::sampleProcess());
        if (options.trace) {
          std::printf("  after %ld actions: %ld kB, %d descriptors, %d threads\n", actionsDone + 1,
                      samples.back().residentKb, samples.back().openFds, samples.back().threads);
        }
      }
    }

    fdsAtEnd = soak::openFdTargets();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("velmora-soak: %ld actions in %.1f s (seed %u):", actionsDone, seconds, options.seed);
    for (std::size_t a = 0; a < session.counts().size(); ++a) {
      std::printf("%s %ld %.*s", a == 0 ? "" : ",", session.counts()[a],
                  static_cast<int>(soak::actionName(static_cast<soak::Action>(a)).size()),
                  soak::actionName(static_cast<soak::Action>(a)).data());
    }
    std::printf("; %ld boxes answered\n", session.dialogsShown());
    failures = session.failureCount();
    for (const std::string& failure : session.failures()) std::printf("  wrong: %s\n", failure.c_str());
    if (failures > static_cast<long>(session.failures().size())) {
      std::printf("  ... %ld wrong in all\n", failures);
    }
    if (!form.isVisible()) {
      std::printf("  wrong: the main window is gone\n");
      ++failures;
    }
    form.close();  // as the close box: the unload event closes the music
    QApplication::processEvents();
    if (form.MMControl1.mode() != audio::MMControl::Mode::Closed) {
      std::printf("  wrong: closing the window left the music device open\n");
      ++failures;
    }
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  const soak::ProcessSample& base = samples.front();
  const soak::ProcessSample& last = samples.back();
  long peakKb = base.residentKb;
  int mostFds = base.openFds;
  int mostOwnFds = base.fdsBeyondThreads();
  int mostThreads = base.threads;
  for (const auto& s : samples) {
    peakKb = std::max(peakKb, s.residentKb);
    mostFds = std::max(mostFds, s.openFds);
    mostOwnFds = std::max(mostOwnFds, s.fdsBeyondThreads());
    mostThreads = std::max(mostThreads, s.threads);
  }
  const long growthKb = last.residentKb - base.residentKb;
  const int fdGrowth = mostOwnFds - base.fdsBeyondThreads();
  const int threadLimit = base.threads + QThreadPool::globalInstance()->maxThreadCount();
  std::printf("  resident memory: %ld kB at start, %ld kB after %ld warm-up actions, %ld kB at the end; "
              "growth %+ld kB (limit %ld kB), highest sample %ld kB (%zu samples)\n",
              atStart.residentKb, base.residentKb, options.warmup, last.residentKb, growthKb, options.maxGrowthKb,
              peakKb, samples.size());
  std::printf("  open descriptors: %d at start, %d after warm-up, %d at the end, at most %d; threads %d, %d, %d, "
              "at most %d\n",
              atStart.openFds, base.openFds, last.openFds, mostFds, atStart.threads, base.threads, last.threads,
              mostThreads);
  std::printf("  descriptors beyond one per thread: %d after warm-up, %d at the end, at most %d (limit +%d)\n",
              base.fdsBeyondThreads(), last.fdsBeyondThreads(), mostOwnFds, options.maxFdGrowth);

  bool ok = failures == 0;
  if (fdGrowth > options.maxFdGrowth) {
    std::printf("  FAIL: %d more descriptors open than after the warm-up\n", fdGrowth);
    for (const std::string& fd : fdsAtEnd) {
      if (std::find(fdsAfterWarmup.begin(), fdsAfterWarmup.end(), fd) == fdsAfterWarmup.end()) {
        std::printf("    open at the end only: %s\n", fd.c_str());
      }
    }
    ok = false;
  }
  if (mostThreads > threadLimit) {
    std::printf("  FAIL: %d threads, more than Qt's pool accounts for\n", mostThreads);
    ok = false;
  }
#ifdef VELMORA_SOAK_ASAN
  // AddressSanitizer holds freed blocks in quarantine and maps shadow
  // memory as it goes: resident size measures it, not the program.
  std::printf("  memory limit not applied under AddressSanitizer; its leak check runs at exit\n");
#else
  if (growthKb > options.maxGrowthKb) {
    std::printf("  FAIL: resident memory grew by %ld kB after the warm-up\n", growthKb);
    ok = false;
  }
#endif
  std::printf("velmora-soak: %s\n", ok ? "passed" : "FAILED");
  return ok ? 0 : 1;
}
