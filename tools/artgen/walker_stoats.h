#pragma once

// The rime stoat's line (walker_stoats.cpp): the coat the stoat and the
// wolverine it grows into share, a dark brown cap and saddle over frost
// white, and a black tail tip.

#include <QColor>
#include <QPainter>

#include "creature_design.h"

namespace artgen {

struct Walker;

// The line's dark brown: all of a wolverine's coat, a stoat's cap and saddle.
inline const QColor kRimeLineBrown(60, 38, 28);
// The line's frost white: all of a stoat's coat, a wolverine's flank band and brow.
inline const QColor kRimeLineWhite(244, 247, 250);
// The black tip of both tails.
inline const QColor kRimeLineTip(34, 28, 32);

// A stoat's head: long and flat, small round ears set low, a short snout,
// the brown cap over white cheeks.
void drawStoatHead(QPainter& p, const Design& d, QPointF h, double R);
// The brown saddle down a stoat's back, frost along it.
void drawStoatSaddle(QPainter& p, const Walker& w);

}  // namespace artgen
