#pragma once

// A 5 x 7 pixel font of our own for the digits and capitals that the
// generated pictures show, drawn as filled squares so that no system font
// ends up in a shipped image.

#include <QColor>
#include <QPainter>
#include <string_view>

namespace artgen {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Width in pixels of `text` at `scale` pixels per font pixel (one blank
// column between glyphs).
int textWidth(std::string_view text, int scale);
// Draws `text` with its top-left corner at (x, y). Unknown characters are blank.
void drawText(QPainter& p, int x, int y, std::string_view text, int scale, const QColor& color);

}  // namespace artgen
