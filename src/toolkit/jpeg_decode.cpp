#include "toolkit/jpeg_decode.h"

#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstring>
#include <memory>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

#include "toolkit/regular_file.h"

namespace toolkit {

namespace {

// A progressive or multi-scan JPEG keeps the coefficients of the whole
// picture while it decodes; past this its decoding is refused rather than
// bounded, as there is no coarser way to show its corner. About 8 M pixels
// of a colour photograph in 4:2:0, 4 M in 4:4:4.
constexpr long kMaxDecoderBytes = 24L * 1024 * 1024;
// A real progressive JPEG has about ten scans; thousands of tiny ones only
// cost time.
constexpr int kMaxScans = 256;
struct Decoder {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  jpeg_source_mgr source{};
  std::jmp_buf failed{};
  int fd = -1;
  JOCTET buffer[16 * 1024];  // filled before it is read
  QImage image;
  // Where the decoding stopped, when it stopped inside the compressed data
  // below the rows shown: the file offset of the first byte not read, and a
  // marker already read from there, if any.
  off_t stoppedAt = 0;
  int markerRead = 0;
};

Decoder& decoderOf(j_common_ptr cinfo) { return *static_cast<Decoder*>(cinfo->client_data); }

[[noreturn]] void failDecoding(j_common_ptr cinfo) { std::longjmp(decoderOf(cinfo).failed, 1); }

// Level -1 is a warning, nearly always about corrupt or missing data: the
// picture is not whole, so the decoding stops. Two say only that a header
// is of a newer or unknown make, and the data decodes as it is; Qt's own
// reader showed such pictures. Higher levels are trace messages.
void onMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  const int code = cinfo->err->msg_code;
  if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM) return;
  failDecoding(cinfo);
}

void noOutput(j_common_ptr) {}

void onProgress(j_common_ptr cinfo) {
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) failDecoding(cinfo);
}

void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo) {
  Decoder& d = decoderOf(reinterpret_cast<j_common_ptr>(cinfo));
  ssize_t got;
  do {
    got = ::read(d.fd, d.buffer, sizeof d.buffer);
  } while (got < 0 && errno == EINTR);
  // No end marker is made up at the end of the file: a cut file fails.
  if (got <= 0) ERREXIT(cinfo, JERR_INPUT_EOF);
  d.source.next_input_byte = d.buffer;
  d.source.bytes_in_buffer = static_cast<size_t>(got);
  return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
  Decoder& d = decoderOf(reinterpret_cast<j_common_ptr>(cinfo));
  if (count <= 0) return;
  if (static_cast<size_t>(count) <= d.source.bytes_in_buffer) {
    d.source.next_input_byte += count;
    d.source.bytes_in_buffer -= static_cast<size_t>(count);
    return;
  }
  const off_t beyond = static_cast<off_t>(count) - static_cast<off_t>(d.source.bytes_in_buffer);
  d.source.bytes_in_buffer = 0;
  if (::lseek(d.fd, beyond, SEEK_CUR) < 0) ERREXIT(cinfo, JERR_INPUT_EOF);
}

void termSource(j_decompress_ptr) {}

// Reads on from `offset`, inside the compressed data of a picture's last
// scan, to the marker that ends that data: whether it is the end of the
// picture. A file cut short has no such marker, nor has one cut and then
// followed by other data; whatever a file holds after its end marker (some
// cameras append a clip or another picture) is never looked at. In the data
// a zero after 0xff stands for 0xff, a restart marker belongs to the data,
// and 0xff bytes may pad before a marker.
bool dataEndsPicture(int fd, off_t offset) {
  constexpr std::size_t kChunk = 64 * 1024;
  bool afterFF = false;
  auto chunk = std::make_unique<unsigned char[]>(kChunk);
  for (;;) {
    const ssize_t got = readAt(fd, chunk.get(), kChunk, offset);
    if (got <= 0) return false;
    offset += got;
    const unsigned char* at = chunk.get();
    const unsigned char* const end = at + got;
    while (at < end) {
      if (!afterFF) {
        at = static_cast<const unsigned char*>(std::memchr(at, 0xff, static_cast<std::size_t>(end - at)));
        if (at == nullptr) break;
        ++at;
        afterFF = true;
        continue;
      }
      const unsigned char code = *at++;
      if (code == 0xff) continue;
      afterFF = false;
      if (code == 0x00 || (code >= JPEG_RST0 && code <= JPEG_RST0 + 7)) continue;
      return code == JPEG_EOI;
    }
  }
}

// Whether the file's last two bytes are an end marker. Compressed data
// never holds one, so a file cut short in its data does not end so (unless
// a whole other picture followed the cut, which no cut file is).
bool endsInEndMarker(int fd, off_t size) {
  unsigned char last[2];
  return size >= 2 && readAt(fd, last, 2, size - 2) == 2 && last[0] == 0xff && last[1] == JPEG_EOI;
}

// Whether a picture whose decoding stopped below the rows shown is whole:
// a file that ends in its end marker is, as nearly every JPEG does; any
// other, one followed by other data say, is read on to the end of its data.
bool stoppedPictureIsWhole(const Decoder& d, off_t size) {
  if (d.markerRead == JPEG_EOI) return true;
  if (d.markerRead != 0 && (d.markerRead < JPEG_RST0 || d.markerRead > JPEG_RST0 + 7)) return false;
  return endsInEndMarker(d.fd, size) || dataEndsPicture(d.fd, d.stoppedAt);
}

enum class Outcome { Failed, Whole, Corner };

// Everything between setjmp and the last libjpeg call: only trivially
// destructible locals here, as a failure jumps back over this frame.
Outcome run(Decoder& d, int shownWidth, int shownHeight) {
  j_decompress_ptr cinfo = &d.cinfo;
  if (setjmp(d.failed)) return Outcome::Failed;
  jpeg_create_decompress(cinfo);
  cinfo->mem->max_memory_to_use = kMaxDecoderBytes;
  cinfo->src = &d.source;
  cinfo->progress = &d.progress;
  jpeg_read_header(cinfo, TRUE);

  QImage::Format format;
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      format = QImage::Format_Grayscale8;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      format = QImage::Format_RGB32;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
      // Straight into QImage's 0xffRRGGBB words.
      cinfo->out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
      format = QImage::Format_RGB32;
      break;
    default:
      return Outcome::Failed;
  }

  jpeg_start_decompress(cinfo);
  const int fullWidth = static_cast<int>(cinfo->output_width);
  const int fullHeight = static_cast<int>(cinfo->output_height);
  const int width = fullWidth < shownWidth ? fullWidth : shownWidth;
  const int height = fullHeight < shownHeight ? fullHeight : shownHeight;
  if (fullWidth > width) {
    // Only the columns of the corner; libjpeg widens them to whole blocks.
    JDIMENSION left = 0;
    JDIMENSION columns = static_cast<JDIMENSION>(width);
    jpeg_crop_scanline(cinfo, &left, &columns);
  }
  d.image = QImage(width, height, format);
  if (d.image.isNull()) return Outcome::Failed;
  const int components = cinfo->output_components;
  JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                cinfo->output_width * static_cast<JDIMENSION>(components), 1);
  for (int y = 0; y < height; ++y) {
    jpeg_read_scanlines(cinfo, row, 1);
    uchar* out = d.image.scanLine(y);
    const JSAMPLE* in = row[0];
    if (cinfo->out_color_space == JCS_CMYK) {
      // Stored inverted, as Adobe writes it.
      auto* pixel = reinterpret_cast<QRgb*>(out);
      for (int x = 0; x < width; ++x, in += 4) {
        const int k = in[3];
        pixel[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
      }
    } else {
      std::memcpy(out, in, static_cast<size_t>(width) * static_cast<size_t>(components));
    }
  }
  if (height < fullHeight) {
    // The rows below the box are never decoded. A picture of several scans
    // was read to its end before its first row came out; one of a single
    // scan is checked from where its decoding stopped.
    if (jpeg_input_complete(cinfo)) {
      d.markerRead = JPEG_EOI;
    } else {
      d.markerRead = cinfo->unread_marker;
      const off_t position = ::lseek(d.fd, 0, SEEK_CUR);
      if (position < 0) return Outcome::Failed;
      d.stoppedAt = position - static_cast<off_t>(d.source.bytes_in_buffer);
    }
    jpeg_abort_decompress(cinfo);
    return Outcome::Corner;
  }
  // Reads on to the end marker: a warning there still refuses the picture.
  jpeg_finish_decompress(cinfo);
  return Outcome::Whole;
}

}  // namespace

bool startsAsJpeg(const char* head, long size) {
  // The start-of-image marker, as Qt's own reader tells a JPEG: whatever it
  // would read as one comes here.
  return size >= 2 && static_cast<unsigned char>(head[0]) == 0xff && static_cast<unsigned char>(head[1]) == 0xd8;
}

std::optional<QImage> decodeJpegTopLeft(int fd, off_t size, QSize shown) {
  auto d = std::make_unique<Decoder>();
  d->fd = fd;
  d->cinfo.client_data = d.get();  // kept by jpeg_create_decompress
  d->cinfo.err = jpeg_std_error(&d->errors);
  d->errors.error_exit = failDecoding;
  d->errors.emit_message = onMessage;
  d->errors.output_message = noOutput;
  d->progress.progress_monitor = onProgress;
  d->source.init_source = initSource;
  d->source.fill_input_buffer = fillInput;
  d->source.skip_input_data = skipInput;
  d->source.resync_to_restart = jpeg_resync_to_restart;
  d->source.term_source = termSource;

  const Outcome outcome = run(*d, shown.width(), shown.height());
  jpeg_destroy_decompress(&d->cinfo);
  if (outcome == Outcome::Failed) return std::nullopt;
  if (outcome == Outcome::Corner && !stoppedPictureIsWhole(*d, size)) return std::nullopt;
  return std::move(d->image);
}

}  // namespace toolkit
