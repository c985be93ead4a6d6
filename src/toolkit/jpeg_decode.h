#pragma once

// JPEG decoding straight through libjpeg-turbo, for picture files.
// Internal to the toolkit.

#include <sys/types.h>

#include <QImage>
#include <QSize>
#include <optional>

namespace toolkit {

// Whether bytes read from the start of a file open a JPEG stream.
bool startsAsJpeg(const char* head, long size);

// Decodes the top-left `shown` pixels (or less, when the picture is
// smaller) of the JPEG read from `fd`, a regular file of `size` bytes
// positioned at its start. Nothing on any warning about corrupt or missing
// data, on a file cut short, or on a picture whose decoding would need more
// memory than its bound. The pixels are those Qt's own reader gives for that corner.
std::optional<QImage> decodeJpegTopLeft(int fd, off_t size, QSize shown);

}  // namespace toolkit
