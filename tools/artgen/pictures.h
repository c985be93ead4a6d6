#pragma once

// The catalogue pictures: one per entry, the inside of the picture box.

#include <QImage>
#include <QString>

namespace artgen {

constexpr int kPictureWidth = 183;
constexpr int kPictureHeight = 207;
constexpr int kJpegQuality = 90;

// At a density of 2, the same picture drawn with twice the pixels each way,
// for screens of twice the density.
QImage creaturePicture(int number, int density = 1);
// Baseline JPEG; false when the file cannot be written.
bool writeJpeg(const QImage& image, const QString& path);
// Every picture on one sheet, numbered, for review.
QImage contactSheet();

}  // namespace artgen
