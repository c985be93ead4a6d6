// The runtime functions: str, the time of day, the random generator and its
// seam, and ending the program.

#include "toolkit/runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "support/scripted_dialogs.h"
#include "toolkit/events.h"
#include "toolkit/form.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The real generator again after every test that scripts it.
class RandomTest : public ::testing::Test {
 protected:
  ~RandomTest() override { toolkit::setRandomSource({}); }
};

// Pearson's statistic of counts that should be uniform over their buckets.
double chiSquare(const std::vector<int>& counts) {
  double total = 0;
  for (int c : counts) total += c;
  const double expected = total / static_cast<double>(counts.size());
  double sum = 0;
  for (int c : counts) sum += (c - expected) * (c - expected) / expected;
  return sum;
}

// The list's 151 entries; for 150 degrees of freedom the statistic lies
// between these with probability 0.998.
constexpr int kBuckets = 151;
constexpr double kChiLow = 102.1;
constexpr double kChiHigh = 209.3;

int bucketOf(float r) { return static_cast<int>(std::floor(static_cast<double>(r) * kBuckets)); }

TEST(Str, PutsABlankBeforeANumberThatIsNotNegative) {
  struct Case {
    long value;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0"},
      {7, " 7"},
      {-7, "-7"},
      {151, " 151"},
      {32767, " 32767"},
      {-32768, "-32768"},
      {LONG_MAX, " 9223372036854775807"},
      {LONG_MIN, "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(toolkit::str(c.value), c.text) << c.value;
}

TEST(Timer, GivesSecondsSinceMidnightWithTheirFraction) {
  static_assert(std::is_same_v<decltype(toolkit::timer()), float>);
  const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  bool sawFraction = false;
  for (int i = 0; i < 40 && !sawFraction; ++i) {
    const float t = toolkit::timer();
    ASSERT_GE(t, 0.0f);
    ASSERT_LT(t, 86400.0f);
    sawFraction = t != std::floor(t);
    QTest::qWait(7);
  }
  const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  const float now = toolkit::timer();
  if (after >= before) {  // not across midnight
    EXPECT_GE(now, before - 0.01);
    EXPECT_LE(now, after + 0.5);
  }
  EXPECT_TRUE(sawFraction) << "the clock has a fraction of a second";
}

TEST_F(RandomTest, StaysBelowOneWhateverTheSourceGives) {
  const float largestBelowOne = std::nextafter(1.0f, 0.0f);
  const float values[] = {0.0f,
                          -0.0f,
                          0.5f,
                          largestBelowOne,
                          1.0f,
                          1.5f,
                          -0.25f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::denorm_min()};
  for (float value : values) {
    SCOPED_TRACE(value);
    toolkit::setRandomSource([value] { return value; });
    const float r = toolkit::rnd();
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
    const int k = bucketOf(r);
    EXPECT_GE(k, 0);
    EXPECT_LE(k, kBuckets - 1) << "a pick past the end of the list";
  }
  // Draws inside the interval pass through as they are.
  for (float value : {0.0f, 0.5f, largestBelowOne}) {
    toolkit::setRandomSource([value] { return value; });
    EXPECT_EQ(toolkit::rnd(), value);
  }
  toolkit::setRandomSource([] { return 1.0f; });
  EXPECT_EQ(bucketOf(toolkit::rnd()), kBuckets - 1) << "a draw of 1 lands on the last entry";
}

TEST_F(RandomTest, ManyDrawsOfOneSeedAreUniform) {
  toolkit::randomize(12345.678f);
  std::vector<int> counts(kBuckets);
  float smallest = 1, largest = 0;
  for (int i = 0; i < kBuckets * 2000; ++i) {
    const float r = toolkit::rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    smallest = std::min(smallest, r);
    largest = std::max(largest, r);
    ++counts[static_cast<std::size_t>(bucketOf(r))];
  }
  const double chi = chiSquare(counts);
  RecordProperty("chi_square", std::to_string(chi));
  EXPECT_GT(chi, kChiLow) << "too even to be random";
  EXPECT_LT(chi, kChiHigh);
  EXPECT_LT(smallest, 1e-4f);
  EXPECT_GT(largest, 1.0f - 1e-4f);
}

TEST_F(RandomTest, TheFirstDrawAfterReseedingFromTheClockIsUniform) {
  // The random pick reseeds from the time of day before every draw, so the
  // draws that matter are the first after each of many nearby seeds.
  std::vector<int> counts(kBuckets);
  float seed = 36000.0f;
  for (int i = 0; i < kBuckets * 200; ++i) {
    toolkit::randomize(seed);
    ++counts[static_cast<std::size_t>(bucketOf(toolkit::rnd()))];
    seed = std::nextafter(seed, 86400.0f);
  }
  const double chi = chiSquare(counts);
  RecordProperty("chi_square", std::to_string(chi));
  EXPECT_GT(chi, kChiLow);
  EXPECT_LT(chi, kChiHigh);
}

TEST_F(RandomTest, ReseedingRestartsTheSequence) {
  auto draws = [](float seed) {
    toolkit::randomize(seed);
    std::vector<float> r;
    for (int i = 0; i < 5; ++i) r.push_back(toolkit::rnd());
    return r;
  };
  EXPECT_EQ(draws(43200.25f), draws(43200.25f));
  EXPECT_NE(draws(43200.25f), draws(43200.26f));
  EXPECT_NE(draws(0.0f), draws(1.0f));
}

TEST(EndProgram, TheTestSeamEndsTheHandlerSilently) {
  testing_support::ScriptedDialogHost dialogs;
  toolkit::setEndProgramHandler([] { throw toolkit::ProgramEnded{}; });
  bool wentOn = false;
  toolkit::runEvent([&] {
    toolkit::endProgram();
    wentOn = true;
  });
  toolkit::setEndProgramHandler({});
  EXPECT_FALSE(wentOn);
  EXPECT_TRUE(dialogs.calls.empty()) << "ending is no error to report";
}

const toolkit::FormSpec kForm{.name = "FRMEnd", .caption = "End", .clientWidth = 3000, .clientHeight = 2000};

TEST(EndProgramDeathTest, EndsAtOnceWithoutTheUnloadEventOrAnyLaterHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        toolkit::Form form(kForm, {}, {});
        form.onUnload = [](std::int16_t&) { std::fputs("the unload event ran\n", stderr); };
        form.show();
        QTimer::singleShot(0, [] { std::fputs("a later handler ran\n", stderr); });
        std::fputs("ending\n", stderr);
        toolkit::runEvent([] {
          toolkit::endProgram();
          std::fputs("the handler went on\n", stderr);
        });
        std::fputs("the event returned\n", stderr);
        QApplication::processEvents();
      },
      ::testing::ExitedWithCode(0),
      ::testing::AllOf(HasSubstr("ending"), Not(HasSubstr(" ran")), Not(HasSubstr("went on")),
                       Not(HasSubstr("returned"))));
}

}  // namespace
