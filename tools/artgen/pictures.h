#pragma once

// The catalogue pictures: one per entry, the inside of the picture box.

#include <QImage>
#include <QPainter>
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
// Entry `number`'s picture framed at x, y with its number, name and kind
// under it, as the review sheets show it.
void drawLabelledPicture(QPainter& p, int x, int y, int number);
// Every picture on one sheet, numbered, for review.
QImage contactSheet();

}  // namespace artgen
