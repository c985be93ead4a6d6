#include "theme_music.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr double kEighth = kBeat / 2;
constexpr double kBar = kBeat * 4;

struct Note {
  int midi;  // -1 for a rest
  double start;
  double length;
};

double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

int midiOf(const std::string& name) {
  static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int n = offsets[name[0] - 'A'];
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#') { ++n; ++i; }
  if (i < name.size() && name[i] == 'b') { --n; ++i; }
  return n + 12 * (std::stoi(name.substr(i)) + 1);
}

// "E5:2 G5:1 R:2" -> notes; durations in eighths.
std::vector<Note> parse(const std::string& text, double& at) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    std::size_t colon = token.find(':');
    double len = std::stod(token.substr(colon + 1)) * kEighth;
    std::string name = token.substr(0, colon);
    if (name != "R") notes.push_back({midiOf(name), at, len});
    at += len;
  }
  return notes;
}

// The tune, our own: an intro, a bright A strain, a minor-leaning B strain,
// and the A strain again turning to a close.
const char* const kMelodyA =
    "E5:2 G5:1 C6:1 B5:2 G5:2 | A5:2 G5:1 F5:1 D5:4 | E5:2 A5:1 B5:1 C6:2 E6:2 | D6:3 C6:1 A5:4 | "
    "G5:2 E5:1 G5:1 C6:2 D6:2 | E6:2 D6:1 C6:1 B5:2 G5:2 | A5:2 C6:2 B5:2 D6:2 | C6:6 R:2";
const char* const kMelodyB =
    "A5:3 B5:1 C6:2 A5:2 | F5:2 A5:2 C6:3 A5:1 | G5:3 E5:1 G5:2 C6:2 | B5:2 A5:1 G5:1 D6:4 | "
    "E6:3 D6:1 C6:2 A5:2 | F6:2 E6:1 D6:1 C6:2 A5:2 | F#5:2 A5:2 D6:2 C6:2 | B5:2 G5:2 D6:2 B5:2";
const char* const kMelodyEnd =
    "E5:2 G5:1 C6:1 B5:2 G5:2 | A5:2 G5:1 F5:1 D5:4 | E5:2 A5:1 B5:1 C6:2 E6:2 | D6:3 C6:1 A5:2 B5:2 | "
    "C6:1 D6:1 E6:2 D6:2 B5:2 | C6:8";
// One chord per half bar: root and whether it is minor.
const char* const kChordsIntro = "C C G G";
const char* const kChordsA = "C C G G Am Am F F C C G G F G C C";
const char* const kChordsB = "Am Am F F C C G G Am Am F F D D G G";
const char* const kChordsEnd = "C C G G Am Am F G C G C C";

struct Chord {
  int root;
  bool minor;
};

std::vector<Chord> chords(const std::string& text) {
  std::vector<Chord> out;
  std::istringstream in(text);
  std::string c;
  while (in >> c) {
    bool minor = c.size() > 1 && c.back() == 'm';
    std::string root = minor ? c.substr(0, c.size() - 1) : c;
    out.push_back({midiOf(root + "3"), minor});
  }
  return out;
}

class Mixer {
 public:
  explicit Mixer(double seconds) : buf_(static_cast<std::size_t>(seconds * kThemeRate), 0.0) {}
  std::vector<double>& buffer() { return buf_; }
  void add(double t, double v) {
    auto i = static_cast<std::size_t>(t * kThemeRate);
    if (i < buf_.size()) buf_[i] += v;
  }
  std::size_t index(double t) const { return static_cast<std::size_t>(std::max(0.0, t) * kThemeRate); }

 private:
  std::vector<double> buf_;
};

double envelope(double t, double length, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  double level = t < attack ? t / attack : (t < attack + decay ? 1 - (1 - sustain) * (t - attack) / decay : sustain);
  if (t > length) level *= std::exp(-(t - length) / release);
  return level;
}

void lead(Mixer& m, const Note& n, double gain) {
  const double f = hz(n.midi);
  const double tail = 0.35;
  double phase = 0;
  for (std::size_t i = m.index(n.start); i < m.index(n.start + n.length + tail) && i < m.buffer().size(); ++i) {
    double t = static_cast<double>(i) / kThemeRate - n.start;
    double vib = t > 0.18 ? 1 + 0.0045 * std::sin(2 * kPi * 5.4 * t) : 1;
    phase += f * vib / kThemeRate;
    // A soft square: odd harmonics, thinning towards the top.
    double v = 0;
    for (int k = 1; k <= 9 && k * f < kThemeRate / 2.5; k += 2) v += std::sin(2 * kPi * k * phase) / (k * 1.15);
    v += 0.3 * std::sin(2 * kPi * 2 * phase);
    m.buffer()[i] += gain * v * envelope(t, n.length * 0.92, 0.012, 0.12, 0.62, 0.07);
  }
}

void pluck(Mixer& m, int midi, double start, double length, double gain, bool triangle) {
  const double f = hz(midi);
  for (std::size_t i = m.index(start); i < m.index(start + length + 0.2) && i < m.buffer().size(); ++i) {
    double t = static_cast<double>(i) / kThemeRate - start;
    double ph = std::fmod(f * t, 1.0);
    double v = triangle ? (ph < 0.5 ? 4 * ph - 1 : 3 - 4 * ph) * 0.8 + 0.4 * std::sin(2 * kPi * f * t)
                        : std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t);
    m.buffer()[i] += gain * v * std::exp(-t * (triangle ? 3.0 : 7.0)) * envelope(t, length, 0.004, 0.01, 1.0, 0.04);
  }
}

class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 2463534242u;
};

void kick(Mixer& m, double at, double gain) {
  double phase = 0;
  for (std::size_t i = m.index(at); i < m.index(at + 0.25) && i < m.buffer().size(); ++i) {
    double t = static_cast<double>(i) / kThemeRate - at;
    phase += (48 + 90 * std::exp(-t * 28)) / kThemeRate;
    m.buffer()[i] += gain * std::sin(2 * kPi * phase) * std::exp(-t * 14);
  }
}

void snare(Mixer& m, Noise& noise, double at, double gain, double decay) {
  double low = 0;
  for (std::size_t i = m.index(at); i < m.index(at + 6.0 / decay) && i < m.buffer().size(); ++i) {
    double t = static_cast<double>(i) / kThemeRate - at;
    double n = noise.next();
    low += 0.35 * (n - low);
    m.buffer()[i] += gain * ((n - low) * 0.8 + 0.35 * std::sin(2 * kPi * 185 * t)) * std::exp(-t * decay);
  }
}

void hat(Mixer& m, Noise& noise, double at, double gain) {
  double prev = 0;
  for (std::size_t i = m.index(at); i < m.index(at + 0.06) && i < m.buffer().size(); ++i) {
    double t = static_cast<double>(i) / kThemeRate - at;
    double n = noise.next();
    m.buffer()[i] += gain * (n - prev) * 0.5 * std::exp(-t * 70);
    prev = n;
  }
}

}  // namespace

std::vector<std::int16_t> themeSamples() {
  const double introBars = 2, aBars = 8, bBars = 8, endBars = 6;
  const double total = (introBars + aBars + bBars + endBars) * kBar;
  const double ring = 2.6;  // the last chord dies away
  Mixer m(total + ring);
  Noise noise;

  double at = introBars * kBar;
  std::vector<Note> melody = parse(kMelodyA, at);
  for (const Note& n : parse(kMelodyB, at)) melody.push_back(n);
  for (const Note& n : parse(kMelodyEnd, at)) melody.push_back(n);
  const double lastStart = melody.back().start;
  melody.back().length = 1.6;
  for (const Note& n : melody) lead(m, n, 0.22);

  std::vector<Chord> halves = chords(std::string(kChordsIntro) + " " + kChordsA + " " + kChordsB + " " + kChordsEnd);
  for (std::size_t h = 0; h < halves.size(); ++h) {
    const double start = static_cast<double>(h) * kBar / 2;
    const Chord c = halves[h];
    const bool final = start >= lastStart;
    const int third = c.minor ? 3 : 4;
    if (final) {
      // The closing chord, held and left to ring.
      for (int iv : {0, third, 7, 12}) pluck(m, c.root + 12 + iv, start, 1.8, 0.08, false);
      pluck(m, c.root - 12, start, 2.2, 0.32, true);
      kick(m, start, 0.55);
      snare(m, noise, start, 0.22, 2.2);
      break;
    }
    // Bass: root, fifth, octave, fifth on the beats of each half bar.
    pluck(m, c.root - 12, start, kBeat * 0.9, 0.3, true);
    pluck(m, c.root - 12 + (h % 2 ? 12 : 7), start + kBeat, kBeat * 0.9, 0.26, true);
    // Arpeggio in eighths.
    const int arp[4] = {0, third, 7, 12};
    for (int e = 0; e < 4; ++e) pluck(m, c.root + 12 + arp[(e + h) % 4], start + e * kEighth, kEighth, 0.06, false);
    // Drums: kick on 1 and 3, snare on 2 and 4, hats on the eighths.
    kick(m, start, 0.5);
    snare(m, noise, start + kBeat, 0.2, 18);
    for (int e = 0; e < 4; ++e) hat(m, noise, start + e * kEighth, e % 2 ? 0.12 : 0.07);
    if (h % 16 == 4) snare(m, noise, start, 0.12, 3.5);  // a crash at the top of each strain
  }

  // A dotted-eighth echo under everything widens the lead.
  std::vector<double>& buf = m.buffer();
  const std::size_t delay = static_cast<std::size_t>(kEighth * 1.5 * kThemeRate);
  for (std::size_t i = delay; i < buf.size(); ++i) buf[i] += 0.22 * buf[i - delay];

  // Fade the ring-out to silence, then scale so the peak sits below full scale.
  const std::size_t fadeFrom = m.index(total);
  for (std::size_t i = fadeFrom; i < buf.size(); ++i) {
    double t = static_cast<double>(i - fadeFrom) / static_cast<double>(buf.size() - fadeFrom);
    buf[i] *= (1 - t) * (1 - t);
  }
  double peak = 1e-9;
  for (double v : buf) peak = std::max(peak, std::abs(v));
  const double scale = 0.86 * 32767.0 / peak;
  std::vector<std::int16_t> out(buf.size());
  for (std::size_t i = 0; i < buf.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(buf[i] * scale));
  return out;
}

bool writeWav(const QString& path, const std::vector<std::int16_t>& samples, int rate) {
  QByteArray b;
  auto put16 = [&b](std::uint16_t v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
  };
  auto put32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  b.append("RIFF");
  put32(36 + dataBytes);
  b.append("WAVEfmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate * 2));
  put16(2);
  put16(16);
  b.append("data");
  put32(dataBytes);
  for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size() && f.flush();
}

}  // namespace artgen
