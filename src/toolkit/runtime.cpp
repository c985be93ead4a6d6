#include "toolkit/runtime.h"

#include <QTime>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace toolkit {

namespace {

std::mt19937& generator() {
  static std::mt19937 engine{0x5eedu};
  return engine;
}

std::function<float()>& randomSource() {
  static std::function<float()> source;
  return source;
}

std::function<void()>& endHandler() {
  static std::function<void()> handler;
  return handler;
}

// Keeps any draw inside [0, 1): a source that returns 1.0, a negative
// number or NaN must not produce an index past the end of a list.
float keepInUnitInterval(float r) {
  if (!(r >= 0.0f)) return 0.0f;
  if (r >= 1.0f) return std::nextafter(1.0f, 0.0f);
  return r;
}

}  // namespace

std::string str(long value) {
  std::string text(value < 0 ? "" : " ");
  text += std::to_string(value);
  return text;
}

float timer() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void randomize(float seed) { generator().seed(std::bit_cast<std::uint32_t>(seed)); }

float rnd() {
  if (randomSource()) return keepInUnitInterval(randomSource()());
  // 24 random bits fill a float's mantissa exactly: 0 <= r <= 1 - 2^-24.
  return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

void setRandomSource(std::function<float()> source) { randomSource() = std::move(source); }

void endProgram() {
  if (endHandler()) endHandler()();
  std::fflush(nullptr);
  std::_Exit(0);
}

void setEndProgramHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

}  // namespace toolkit
