#pragma once

// The images compiled into the program: the window background, the two
// window icons, the decorative figure and the desktop icons.

#include <QImage>
#include <vector>

#include "containers.h"

namespace artgen {

constexpr int kBackgroundWidth = 600;
constexpr int kBackgroundHeight = 480;
constexpr int kBackgroundColors = 236;
constexpr int kImage1Width = 123;
constexpr int kImage1Height = 166;
constexpr int kImage1Colors = 128;
constexpr int kImage1Transparent = 16;
// Where the figure stands on the main window, in pixels.
constexpr int kImage1Left = 104;
constexpr int kImage1Top = 296;
// The creature shown as the figure.
constexpr int kImage1Creature = 15;

// Each at a density of 1 or 2: at 2 the same drawing with twice the pixels
// each way, for screens of twice the density.
QImage backgroundArt(int density = 1);
// The program's emblem in full colour, for the desktop icons.
QImage emblemArt(int size);
IconImage windowIcon(int density = 1);
std::vector<IconImage> chartIcon(int density = 1);
// The figure, its edges blended into the part of the background (of the
// same density) it covers.
IndexedImage figureImage(const QImage& background, int density = 1);

}  // namespace artgen
