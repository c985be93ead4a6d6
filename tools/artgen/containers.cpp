#include "containers.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <gif_lib.h>

namespace artgen {

namespace {

void put16(QByteArray& b, std::uint16_t v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>(v >> 8));
}
void put32(QByteArray& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putInfoHeader(QByteArray& b, int width, int height, int bits, std::uint32_t imageBytes, int colors) {
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(width));
  put32(b, static_cast<std::uint32_t>(height));
  put16(b, 1);
  put16(b, static_cast<std::uint16_t>(bits));
  put32(b, 0);  // no compression
  put32(b, imageBytes);
  put32(b, 3780);  // 96 dpi
  put32(b, 3780);
  put32(b, static_cast<std::uint32_t>(colors));
  put32(b, static_cast<std::uint32_t>(colors));
}

void putPalette(QByteArray& b, const std::vector<QRgb>& palette) {
  for (QRgb c : palette) {
    b.append(static_cast<char>(qBlue(c)));
    b.append(static_cast<char>(qGreen(c)));
    b.append(static_cast<char>(qRed(c)));
    b.append('\0');
  }
}

bool save(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

}  // namespace

bool writeGif(const QString& path, const IndexedImage& image, int transparentIndex) {
  int error = 0;
  QByteArray name = QFile::encodeName(path);
  GifFileType* gif = EGifOpenFileName(name.constData(), false, &error);
  if (!gif) return false;
  EGifSetGifVersion(gif, true);
  std::vector<GifColorType> colors;
  for (QRgb c : image.palette)
    colors.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                      static_cast<GifByteType>(qBlue(c))});
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colors.size()), colors.data());
  bool ok = map != nullptr && EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map) == GIF_OK;
  if (ok && transparentIndex >= 0) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = transparentIndex;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
  }
  ok = ok && EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < image.height; ++y) {
    auto* row = const_cast<GifPixelType*>(image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width));
    ok = EGifPutLine(gif, row, image.width) == GIF_OK;
  }
  if (map) GifFreeMapObject(map);
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  // giflib creates its files private to the owner; these are ordinary data.
  return ok && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

bool writeBmp8(const QString& path, const IndexedImage& image) {
  // Qt writes an indexed picture as an 8-bit BMP with its colour table as the palette.
  QImage out(image.width, image.height, QImage::Format_Indexed8);
  out.setColorTable(QList<QRgb>(image.palette.begin(), image.palette.end()));
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width), image.width,
                out.scanLine(y));
  return out.save(path, "BMP");
}

bool writeIco4(const QString& path, const std::vector<IconImage>& images) {
  std::vector<QByteArray> blobs;
  for (const IconImage& icon : images) {
    const IndexedImage& im = icon.colors;
    const int xorStride = ((im.width + 1) / 2 + 3) / 4 * 4;
    const int andStride = ((im.width + 7) / 8 + 3) / 4 * 4;
    QByteArray b;
    // An icon's header counts the colour rows and the mask rows together.
    putInfoHeader(b, im.width, im.height * 2, 4, static_cast<std::uint32_t>((xorStride + andStride) * im.height), 16);
    putPalette(b, im.palette);
    for (int y = im.height - 1; y >= 0; --y) {
      QByteArray row(xorStride, '\0');
      for (int x = 0; x < im.width; ++x) {
        std::size_t i = static_cast<std::size_t>(y * im.width + x);
        std::uint8_t v = icon.opaque[i] ? static_cast<std::uint8_t>(im.pixels[i] & 0x0f) : 0;
        row[x / 2] = static_cast<char>(static_cast<std::uint8_t>(row[x / 2]) | (x % 2 == 0 ? v << 4 : v));
      }
      b.append(row);
    }
    for (int y = im.height - 1; y >= 0; --y) {
      QByteArray row(andStride, '\0');
      for (int x = 0; x < im.width; ++x)
        if (!icon.opaque[static_cast<std::size_t>(y * im.width + x)])
          row[x / 8] = static_cast<char>(static_cast<std::uint8_t>(row[x / 8]) | (0x80 >> (x % 8)));
      b.append(row);
    }
    blobs.push_back(b);
  }
  QByteArray out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IndexedImage& im = images[i].colors;
    out.append(static_cast<char>(im.width >= 256 ? 0 : im.width));
    out.append(static_cast<char>(im.height >= 256 ? 0 : im.height));
    out.append(static_cast<char>(16));
    out.append('\0');
    put16(out, 1);
    put16(out, 4);
    put32(out, static_cast<std::uint32_t>(blobs[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(blobs[i].size());
  }
  for (const QByteArray& b : blobs) out.append(b);
  return save(path, out);
}

}  // namespace artgen
