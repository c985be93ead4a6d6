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
// picture while it decodes, 128 bytes a block, before its first row comes
// out: 72 MB for a 6000 x 4000 photograph in 4:2:0, 192 MB in CMYK. Only
// the rows the box shows are wanted, so the decoder is told the picture
// ends a little below them (see keptHeight): it keeps only their
// coefficients, decodes the top of every scan and skips the rest of each
// scan's data to its next marker. What it keeps is then bounded by what
// the file holds for those rows: at most one block (128 bytes) for each
// byte of the file that falls to them, the file's bytes shared evenly over
// the picture's rows, above a floor any picture may take. A photograph
// spends several bytes on every block (9 to 19 in the tests' 24 MP ones),
// so it keeps well under its bound, while a small file claiming a large
// picture is refused before libjpeg lays out the coefficients: it checks
// max_memory_to_use then, and has no backing store to spill to. The bound
// is not the header's alone: a Huffman-coded block costs at least a bit in
// each scan, but an arithmetic-coded flat one next to nothing, so a few KB
// could otherwise fill all the rows kept. Its cost is that a flat picture
// of a few KB and several thousand pixels' width is refused. The ceiling
// holds whatever the file's size (a clip after the picture counts in it).
constexpr long kDecoderFloorBytes = 4L * 1024 * 1024;
constexpr long kDecoderBytesPerFileByte = 128;
constexpr long kMaxDecoderBytes = 24L * 1024 * 1024;
// Rows decoded below those shown, in whole iMCU rows: the upsampling of
// chroma and the block smoothing of a progressive picture whose scans leave
// some coefficients unrefined look at up to two block rows below, so the shown
// rows are decoded from the same neighbours as in the whole picture.
constexpr int kContextMcuRows = 2;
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
  off_t position = 0;        // of the next byte read from the file
  JOCTET buffer[16 * 1024];  // filled before it is read
  // When the picture is taller than what is kept: where its frame header's
  // height is, and the height it is read as instead.
  off_t heightAt = -1;
  unsigned keptHeight = 0;
  int lastRestart = -1;  // of the restart markers skipped in this scan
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
//
// A picture read shorter than it is (heightAt set) leaves the rest of each
// scan's data unread, which libjpeg skips with a warning; the restart
// markers in what it skips must still be those of the data: none where the
// scan has no restart interval, and each the one after the last.
void onMessage(j_common_ptr cinfo, int level) {
  Decoder& d = decoderOf(cinfo);
  const int code = cinfo->err->msg_code;
  if (level >= 0) {
    if (d.heightAt < 0) return;
    if (code == JTRC_SOS) d.lastRestart = -1;
    if (code != JTRC_PARMLESS_MARKER) return;
    const int marker = cinfo->err->msg_parm.i[0];
    if (marker < JPEG_RST0 || marker > JPEG_RST0 + 7) return;
    const int restart = marker - JPEG_RST0;
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->restart_interval == 0 || (d.lastRestart >= 0 && restart != (d.lastRestart + 1) % 8)) {
      failDecoding(cinfo);
    }
    d.lastRestart = restart;
    return;
  }
  if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM) return;
  if (code == JWRN_EXTRANEOUS_DATA && d.heightAt >= 0) return;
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
  // The frame header's height, as the decoder is to read it.
  const unsigned char kept[2] = {static_cast<unsigned char>(d.keptHeight >> 8),
                                 static_cast<unsigned char>(d.keptHeight & 0xff)};
  for (int i = 0; i < 2 && d.heightAt >= 0; ++i) {
    const off_t at = d.heightAt + i - d.position;
    if (at >= 0 && at < got) d.buffer[at] = kept[i];
  }
  d.position += got;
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
  d.position += beyond;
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

// A frame header as the file gives it.
struct Frame {
  off_t heightAt = -1;  // file offset of its two height bytes
  unsigned height = 0;
  int maxVerticalSampling = 1;
};

bool isFrameMarker(int code) {
  // SOF0 to SOF15 but for DHT, JPG and DAC, which share the range.
  return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
}

// The frame header, found as libjpeg reads the markers before it: each
// segment skipped by its length, fill bytes before a marker allowed.
// Nothing when the file is not so made; libjpeg then reads it as it is.
std::optional<Frame> findFrame(int fd) {
  off_t at = 2;  // after the start-of-image marker
  for (int markers = 0; markers < 4096; ++markers) {
    unsigned char marker[2];
    if (readAt(fd, marker, 2, at) != 2 || marker[0] != 0xff) return std::nullopt;
    if (marker[1] == 0xff) {
      ++at;
      continue;
    }
    const int code = marker[1];
    at += 2;
    if (code == 0x01 || (code >= JPEG_RST0 && code <= JPEG_RST0 + 7)) continue;  // no length
    if (code == 0xd8 || code == JPEG_EOI || code == 0xda || code == 0x00) return std::nullopt;
    unsigned char segment[2 + 6 + 3 * 4];
    if (readAt(fd, segment, 2, at) != 2) return std::nullopt;
    const int length = segment[0] << 8 | segment[1];
    if (length < 2) return std::nullopt;
    if (!isFrameMarker(code)) {
      at += length;
      continue;
    }
    // Length, precision, height, width, components, and three bytes for
    // each of at most four components.
    if (length < 8 || length > static_cast<int>(sizeof segment)) return std::nullopt;
    if (readAt(fd, segment, static_cast<std::size_t>(length), at) != length) return std::nullopt;
    const int components = segment[7];
    if (components < 1 || length != 8 + 3 * components) return std::nullopt;
    Frame frame;
    frame.heightAt = at + 3;
    frame.height = static_cast<unsigned>(segment[3] << 8 | segment[4]);
    for (int c = 0; c < components; ++c) {
      const int vertical = segment[8 + 3 * c + 1] & 0x0f;
      if (vertical > frame.maxVerticalSampling) frame.maxVerticalSampling = vertical;
    }
    return frame;
  }
  return std::nullopt;
}

// The height the picture is decoded to: the whole iMCU rows holding the
// shown rows and kContextMcuRows more, or the picture's own when that is
// not taller. An iMCU row is 8 pixels for each step of vertical sampling;
// as the kept height is a whole number of them, every component keeps
// whole block rows, the same blocks as the top of the whole picture.
unsigned keptHeight(const Frame& frame, int shownHeight) {
  const unsigned mcuRow = 8u * static_cast<unsigned>(frame.maxVerticalSampling);
  const unsigned shown = static_cast<unsigned>(shownHeight);
  return ((shown + mcuRow - 1) / mcuRow + kContextMcuRows) * mcuRow;
}

// How much memory libjpeg may lay out for the coefficients it keeps.
long decoderBytesFor(off_t fileSize, unsigned height, unsigned kept) {
  const long long forKeptRows = static_cast<long long>(fileSize) * kept / (height == 0 ? 1 : height);
  const long long bound = kDecoderFloorBytes + kDecoderBytesPerFileByte * forKeptRows;
  return bound < kMaxDecoderBytes ? static_cast<long>(bound) : kMaxDecoderBytes;
}

enum class Outcome { Failed, Whole, Corner };

// Everything between setjmp and the last libjpeg call: only trivially
// destructible locals here, as a failure jumps back over this frame.
Outcome run(Decoder& d, off_t fileSize, int shownWidth, int shownHeight) {
  j_decompress_ptr cinfo = &d.cinfo;
  if (setjmp(d.failed)) return Outcome::Failed;
  jpeg_create_decompress(cinfo);
  cinfo->src = &d.source;
  cinfo->progress = &d.progress;
  unsigned pictureHeight = 0;
  if (const std::optional<Frame> frame = findFrame(d.fd)) {
    pictureHeight = frame->height;
    const unsigned kept = keptHeight(*frame, shownHeight);
    if (pictureHeight > kept) {
      d.heightAt = frame->heightAt;
      d.keptHeight = kept;
    }
  }
  jpeg_read_header(cinfo, TRUE);
  // The frame header read is the one found.
  if (d.heightAt >= 0 && cinfo->image_height != d.keptHeight) return Outcome::Failed;
  if (d.heightAt < 0) pictureHeight = cinfo->image_height;
  cinfo->mem->max_memory_to_use = decoderBytesFor(fileSize, pictureHeight, cinfo->image_height);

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
      d.stoppedAt = d.position - static_cast<off_t>(d.source.bytes_in_buffer);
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

  const Outcome outcome = run(*d, size, shown.width(), shown.height());
  jpeg_destroy_decompress(&d->cinfo);
  if (outcome == Outcome::Failed) return std::nullopt;
  if (outcome == Outcome::Corner && !stoppedPictureIsWhole(*d, size)) return std::nullopt;
  return std::move(d->image);
}

}  // namespace toolkit
