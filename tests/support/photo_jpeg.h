#pragma once

// Photograph-like JPEGs of any size and coding, made with libjpeg, and the
// corner that a plain whole decode of one by libjpeg gives: for the picture
// decoding tests and the memory benchmark. The picture has what makes a
// camera's picture costly to code: smooth light, shapes with hard edges,
// fine texture and sensor noise; at 6000 x 4000 it codes to several MB.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace testing_support {

enum class JpegCoding { Baseline, Progressive, Arithmetic, ArithmeticProgressive };
enum class JpegColour { YCbCr, Grey, Cmyk, Ycck };

struct PhotoJpeg {
  int width = 6000;
  int height = 4000;
  JpegCoding coding = JpegCoding::Progressive;
  JpegColour colour = JpegColour::YCbCr;
  int lumaH = 2;  // sampling of the first component; the others are 1 x 1
  int lumaV = 2;
  int restartRows = 0;  // restart interval in MCU rows, 0 for none
  // Progressive only: the AC coefficients sent without their last bit and
  // never refined. A decoder then smooths each block from its neighbours.
  bool coarseAc = false;
  // One grey all over, no scene and no noise: almost nothing to code.
  bool flat = false;
  // Baseline or arithmetic: a scan for each component, not one for all.
  bool scanPerComponent = false;
  int quality = 90;
};

namespace photo_detail {

// The value of channel `c` at (x, y), before noise.
struct Scene {
  std::vector<float> column, row, texture;
  explicit Scene(const PhotoJpeg& spec) : column(spec.width), row(spec.height), texture(1024) {
    for (int x = 0; x < spec.width; ++x) column[x] = 60.0f * std::sin(x * 0.0011f) + 25.0f * std::sin(x * 0.013f);
    for (int y = 0; y < spec.height; ++y) row[y] = 50.0f * std::cos(y * 0.0017f) + 20.0f * std::sin(y * 0.021f);
    for (int i = 0; i < 1024; ++i) texture[i] = 14.0f * std::sin(i * 6.2831853f / 1024.0f * 37.0f);
  }
  int value(int x, int y, int c, const PhotoJpeg& spec) const {
    float v = 120.0f + column[x] * (c == 1 ? -0.7f : 1.0f) + row[y] * (c == 2 ? 0.5f : 1.0f);
    v += texture[(x * (3 + c) + y * 2) & 1023];
    // Three discs of flat colour with hard edges, as objects in a scene.
    const int discs[3][3] = {{spec.width / 4, spec.height / 3, spec.height / 5},
                             {spec.width / 2, spec.height / 2, spec.height / 4},
                             {spec.width * 3 / 4, spec.height / 5, spec.height / 7}};
    for (int d = 0; d < 3; ++d) {
      const long dx = x - discs[d][0];
      const long dy = y - discs[d][1];
      if (dx * dx + dy * dy < static_cast<long>(discs[d][2]) * discs[d][2]) v = 40.0f + 70.0f * d + 30.0f * c;
    }
    return static_cast<int>(v);
  }
};

inline int clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

}  // namespace photo_detail

// A libjpeg compressor that writes into memory: set up `c`, code, then
// take bytes() after jpeg_finish_compress.
class JpegMemoryWriter {
 public:
  JpegMemoryWriter() {
    c.err = jpeg_std_error(&errors_);
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &out_, &size_);
  }
  ~JpegMemoryWriter() {
    jpeg_destroy_compress(&c);
    std::free(out_);
  }
  JpegMemoryWriter(const JpegMemoryWriter&) = delete;
  JpegMemoryWriter& operator=(const JpegMemoryWriter&) = delete;

  QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(out_), static_cast<qsizetype>(size_)); }

  jpeg_compress_struct c{};

 private:
  jpeg_error_mgr errors_{};
  unsigned char* out_ = nullptr;
  unsigned long size_ = 0;
};

// The JPEG's bytes.
inline QByteArray makePhotoJpeg(const PhotoJpeg& spec) {
  JpegMemoryWriter writer;
  jpeg_compress_struct& c = writer.c;
  c.image_width = static_cast<JDIMENSION>(spec.width);
  c.image_height = static_cast<JDIMENSION>(spec.height);
  const bool cmyk = spec.colour == JpegColour::Cmyk || spec.colour == JpegColour::Ycck;
  c.input_components = spec.colour == JpegColour::Grey ? 1 : cmyk ? 4 : 3;
  c.in_color_space = spec.colour == JpegColour::Grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, spec.quality, TRUE);
  switch (spec.colour) {
    case JpegColour::YCbCr:
      jpeg_set_colorspace(&c, JCS_YCbCr);
      break;
    case JpegColour::Grey:
      jpeg_set_colorspace(&c, JCS_GRAYSCALE);
      break;
    case JpegColour::Cmyk:
      jpeg_set_colorspace(&c, JCS_CMYK);
      break;
    case JpegColour::Ycck:
      jpeg_set_colorspace(&c, JCS_YCCK);
      break;
  }
  for (int i = 0; i < c.num_components; ++i) {
    c.comp_info[i].h_samp_factor = i == 0 ? spec.lumaH : 1;
    c.comp_info[i].v_samp_factor = i == 0 ? spec.lumaV : 1;
  }
  c.restart_in_rows = spec.restartRows;
  c.arith_code = spec.coding == JpegCoding::Arithmetic || spec.coding == JpegCoding::ArithmeticProgressive;
  std::vector<jpeg_scan_info> scans;
  if (spec.coding == JpegCoding::Progressive || spec.coding == JpegCoding::ArithmeticProgressive) {
    jpeg_simple_progression(&c);
    if (spec.coarseAc) {
      // The DC of all components in one scan, then each one's AC but for
      // the last bit.
      jpeg_scan_info dc{};
      dc.comps_in_scan = c.num_components;
      for (int i = 0; i < c.num_components; ++i) dc.component_index[i] = i;
      scans.push_back(dc);
      for (int i = 0; i < c.num_components; ++i) {
        jpeg_scan_info ac{};
        ac.comps_in_scan = 1;
        ac.component_index[0] = i;
        ac.Ss = 1;
        ac.Se = 63;
        ac.Al = 1;
        scans.push_back(ac);
      }
      c.scan_info = scans.data();
      c.num_scans = static_cast<int>(scans.size());
    }
  }
  if (spec.scanPerComponent && (spec.coding == JpegCoding::Baseline || spec.coding == JpegCoding::Arithmetic)) {
    for (int i = 0; i < c.num_components; ++i) {
      jpeg_scan_info scan{};
      scan.comps_in_scan = 1;
      scan.component_index[0] = i;
      scan.Se = 63;
      scans.push_back(scan);
    }
    c.scan_info = scans.data();
    c.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&c, TRUE);
  const photo_detail::Scene scene(spec);
  std::vector<JSAMPLE> line(static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(c.input_components));
  std::uint32_t noise = 2463534242u;
  for (int y = 0; y < spec.height; ++y) {
    JSAMPLE* at = line.data();
    for (int x = 0; x < spec.width; ++x) {
      for (int k = 0; k < c.input_components; ++k) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const int grain = static_cast<int>(noise % 25) - 12;
        *at++ =
            spec.flat ? JSAMPLE{128} : static_cast<JSAMPLE>(photo_detail::clamp255(scene.value(x, y, k, spec) + grain));
      }
    }
    JSAMPROW rows[] = {line.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  return writer.bytes();
}

// The top-left `box` of the picture as libjpeg decodes it whole, every row
// and every scan, in the pixels the program shows: RGB32 for colour (CMYK
// stored inverted, as Adobe writes it), Grayscale8 for grey. Null if
// libjpeg warned about the data.
inline QImage wholeDecodeCorner(const QByteArray& jpeg, QSize box) {
  jpeg_decompress_struct d{};
  jpeg_error_mgr errors{};
  d.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&d, TRUE);
  const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
  const bool grey = d.jpeg_color_space == JCS_GRAYSCALE;
  d.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_RGB;
  jpeg_start_decompress(&d);
  const QSize size = box.boundedTo(QSize(static_cast<int>(d.output_width), static_cast<int>(d.output_height)));
  QImage corner(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  std::vector<JSAMPLE> line(static_cast<std::size_t>(d.output_width) * static_cast<std::size_t>(d.output_components));
  while (d.output_scanline < d.output_height) {
    const int y = static_cast<int>(d.output_scanline);
    JSAMPROW rows[] = {line.data()};
    jpeg_read_scanlines(&d, rows, 1);
    if (y >= size.height()) continue;
    const JSAMPLE* in = line.data();
    for (int x = 0; x < size.width(); ++x) {
      if (grey) {
        corner.scanLine(y)[x] = in[x];
      } else if (cmyk) {
        const JSAMPLE* p = in + 4 * x;
        corner.setPixel(x, y, qRgb(p[3] * p[0] / 255, p[3] * p[1] / 255, p[3] * p[2] / 255));
      } else {
        const JSAMPLE* p = in + 3 * x;
        corner.setPixel(x, y, qRgb(p[0], p[1], p[2]));
      }
    }
  }
  jpeg_finish_decompress(&d);
  const bool whole = errors.num_warnings == 0;
  jpeg_destroy_decompress(&d);
  return whole ? corner : QImage();
}

}  // namespace testing_support
