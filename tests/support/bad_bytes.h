#pragma once

// The bytes of the files a user might leave in place of a picture: good
// ones in other formats, cut ones, and ones whose headers claim sizes no
// decoder should believe. Wave files come from support/wave_bytes.h.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "toolkit/picture.h"

namespace robustness {

// A file's bytes; a file that cannot be read fails the case.
inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

// What Qt's own reader gives of the corner the picture box shows.
inline QImage shownCorner(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QRect box(0, 0, toolkit::kShownPictureWidth, toolkit::kShownPictureHeight);
  reader.setClipRect(box.intersected(QRect(QPoint(0, 0), reader.size())));
  return reader.read();
}

// A flat picture of the colour `color`, as Qt writes it in `format`.
inline QByteArray pictureBytes(const QColor& color, const char* format) {
  QImage image(183, 207, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, 90)) throw std::runtime_error("cannot write a picture");
  return bytes;
}

// Qt reads GIF but does not write it: a 4 x 3 GIF made by ImageMagick.
inline QByteArray tinyGif() {
  static const unsigned char bytes[] = {
      0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x03, 0x00, 0xf0, 0x00, 0x00, 0x33, 0xaa,
      0x77, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
      0x00, 0x00, 0x04, 0x00, 0x03, 0x00, 0x00, 0x02, 0x03, 0x84, 0x8f, 0x56, 0x00, 0x3b};
  return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

inline void putBigEndian16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value >> 8);
  bytes[at + 1] = static_cast<char>(value & 0xff);
}

inline void putLittleEndian16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xff);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// The baseline frame header of a JPEG made to declare width x height.
inline QByteArray jpegDeclaring(QByteArray jpeg, std::uint16_t width, std::uint16_t height) {
  const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
  if (frame < 0) throw std::runtime_error("no baseline frame header");
  putBigEndian16(jpeg, frame + 5, height);
  putBigEndian16(jpeg, frame + 7, width);
  return jpeg;
}

// A JPEG cut in the middle of its compressed data.
inline QByteArray jpegCut(const QByteArray& jpeg) {
  const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
  if (scan < 0) throw std::runtime_error("no scan");
  return jpeg.left(scan + (jpeg.size() - scan) / 2);
}

inline std::uint32_t crc32(const char* data, qsizetype size) {
  std::uint32_t crc = 0xffffffffu;
  for (qsizetype i = 0; i < size; ++i) {
    crc ^= static_cast<std::uint8_t>(data[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG whose header chunk, with a correct checksum, declares width x height.
inline QByteArray pngDeclaring(QByteArray png, std::uint32_t width, std::uint32_t height) {
  const qsizetype type = png.indexOf("IHDR");
  if (type < 0) throw std::runtime_error("no IHDR");
  for (int i = 0; i < 4; ++i) {
    png[type + 4 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[type + 8 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  const std::uint32_t crc = crc32(png.constData() + type, 4 + 13);
  for (int i = 0; i < 4; ++i) png[type + 17 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

// The tiny GIF with its logical screen set to width x height; its one
// frame stays 4 x 3.
inline QByteArray gifScreen(std::uint16_t width, std::uint16_t height) {
  QByteArray gif = tinyGif();
  putLittleEndian16(gif, 6, width);
  putLittleEndian16(gif, 8, height);
  return gif;
}

// Bytes from the plain writers (support/wave_bytes.h) as Qt holds them.
inline QByteArray qBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace robustness
