#pragma once

// The catalogue pictures: one per entry, the inside of the picture box.

#include <QImage>
#include <QString>

namespace artgen {

constexpr int kPictureWidth = 183;
constexpr int kPictureHeight = 207;
constexpr int kJpegQuality = 90;

QImage creaturePicture(int number);
// Baseline JPEG; false when the file cannot be written.
bool writeJpeg(const QImage& image, const QString& path);
// Every picture on one sheet, numbered, for review.
QImage contactSheet();

}  // namespace artgen
