#include "file_probe.h"

#include <QFile>
#include <cstring>
#include <gif_lib.h>

namespace art_test {

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

std::uint16_t le16(const QByteArray& b, int at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t le32(const QByteArray& b, int at) {
  return static_cast<std::uint32_t>(le16(b, at)) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

namespace {

struct Reader {
  const QByteArray* bytes;
  int at;
};

int readGif(GifFileType* gif, GifByteType* out, int wanted) {
  auto* r = static_cast<Reader*>(gif->UserData);
  int n = std::min(wanted, static_cast<int>(r->bytes->size()) - r->at);
  if (n <= 0) return 0;
  std::memcpy(out, r->bytes->constData() + r->at, static_cast<std::size_t>(n));
  r->at += n;
  return n;
}

}  // namespace

GifFacts probeGif(const QByteArray& bytes) {
  GifFacts facts;
  if (bytes.size() < 6) return facts;
  facts.version = bytes.left(6).toStdString();
  Reader reader{&bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, readGif, &error);
  if (!gif) return facts;
  if (DGifSlurp(gif) == GIF_OK) {
    facts.decoded = true;
    facts.width = gif->SWidth;
    facts.height = gif->SHeight;
    facts.paletteSize = gif->SColorMap ? gif->SColorMap->ColorCount : 0;
    facts.frames = gif->ImageCount;
    for (int i = 0; i < gif->ImageCount; ++i) {
      GraphicsControlBlock gcb;
      if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK && gcb.TransparentColor != NO_TRANSPARENT_COLOR)
        facts.transparentIndex = gcb.TransparentColor;
    }
  }
  DGifCloseFile(gif, &error);
  return facts;
}

JpegFrame probeJpeg(const QByteArray& b) {
  JpegFrame frame;
  int i = 2;  // after SOI
  while (i + 4 <= b.size()) {
    if (static_cast<std::uint8_t>(b[i]) != 0xff) return frame;
    const int code = static_cast<std::uint8_t>(b[i + 1]);
    const int length = static_cast<std::uint8_t>(b[i + 2]) << 8 | static_cast<std::uint8_t>(b[i + 3]);
    if (code == 0xdb && frame.lumaDcQuant < 0 && i + 5 < b.size())
      frame.lumaDcQuant = static_cast<std::uint8_t>(b[i + 5]);
    if (code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc) {
      frame.marker = code;
      return frame;
    }
    i += 2 + length;
  }
  return frame;
}

}  // namespace art_test
