#pragma once

// Reading the generated files back: raw bytes, and GIF facts as giflib
// decodes them.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace art_test {

QByteArray readAll(const QString& path);
std::uint16_t le16(const QByteArray& b, int at);
std::uint32_t le32(const QByteArray& b, int at);

struct GifFacts {
  bool decoded = false;
  std::string version;  // "GIF87a" or "GIF89a"
  int width = 0;
  int height = 0;
  int paletteSize = 0;  // global colour table
  int frames = 0;
  int transparentIndex = -1;  // -1 when no frame has a transparent colour
};
GifFacts probeGif(const QByteArray& bytes);

// The JPEG's start-of-frame marker code (0xC0 baseline, 0xC2 progressive,
// -1 when none is found) and the first entry of its first quantisation
// table, which follows the encoder's quality setting.
struct JpegFrame {
  int marker = -1;
  int lumaDcQuant = -1;
};
JpegFrame probeJpeg(const QByteArray& bytes);

}  // namespace art_test
