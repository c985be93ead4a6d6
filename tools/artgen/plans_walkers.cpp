// The order in which a four-legged walker's parts are drawn, back to front.

#include "walker.h"

namespace artgen {

void drawWalker(QPainter& p, const Walker& w, const WalkerParts& parts) {
  const Design& d = w.d;
  auto at = [&](double x, double y) { return w.at(x, y); };
  if (parts.behind) parts.behind(p, w);
  parts.tail(p, w);
  if (parts.underfoot) parts.underfoot(p, w);
  drawWalkerLeg(p, w, at(-0.3, 0).x() + 6, Side::Far, Limb::Fore);
  drawWalkerLeg(p, w, at(0.3, 0).x() + 6, Side::Far, Limb::Hind);

  const QPainterPath torso = walkerTorso(w);
  drawQuillsBehind(p, w);
  // The neck sits under the body's outline.
  shaded(p, capsule(at(-0.34, -0.1), w.head + QPointF(w.R * 0.3, w.R * 0.2), w.R * 0.5, w.R * 0.55), d.pal.body,
         w.neckUp ? Outline::Normal : Outline::None);
  shaded(p, torso, w.coat);
  drawCoat(p, w, torso);
  drawBackCrest(p, w);
  drawFlankMarks(p, w, torso);
  if (w.a != Anatomy::Mole) drawWalkerLeg(p, w, at(-0.34, 0).x(), Side::Near, Limb::Fore);
  drawWalkerLeg(p, w, at(0.26, 0).x(), Side::Near, Limb::Hind);
  // The near haunch; a ram's is lost in its fleece.
  if (!w.ram)
    shaded(p, ellipsePath(at(0.28, 0.04), w.limb * (w.a == Anatomy::Hare ? 2.5 : 1.7), w.H * 0.36), w.coat,
           Outline::Thin);
  if (parts.front) parts.front(p, w);

  drawWalkerHead(p, w, parts.head);
  if (parts.above) parts.above(p, w);
  drawTypeMotifs(p, d, d.tail == Tail::None || d.tail == Tail::Stub ? at(0.25, -0.75) : at(0.7, -0.7),
                 w.head + QPointF(w.R * 0.3, -w.R * 1.9), 12 + 6 * w.g);
}

}  // namespace artgen
