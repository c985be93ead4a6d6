// Upright figures: imps, elves, knights, oracles, lorises and the myth.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

void drawBiped(QPainter& p, const Design& d) {
  const double g = d.growth;
  const Anatomy a = d.anatomy;
  const bool robed = a == Anatomy::Oracle || a == Anatomy::Myth;
  const bool slim = a == Anatomy::Elf || a == Anatomy::Myth;
  const double legLen = robed ? 0 : (10 + 14 * d.legLength) * (0.75 + 0.4 * g) * (slim ? 1.5 : 1.0);
  const double W = (40 + 18 * d.bulk + 8 * g) * (slim ? 0.75 : 1.0) * (a == Anatomy::Knight ? 1.15 : 1.0);
  const double H = (42 + 16 * d.stretch + 14 * g) * (robed ? 1.6 : 1.0);
  const double limb = (6 + 3 * d.bulk + 2 * g) * (slim ? 0.8 : 1.0);
  const QPointF bc(0, -(legLen + H * 0.5));
  const double R = (20 + 7 * d.headSize) * (1.2 - 0.3 * g) * (a == Anatomy::Loris ? 1.15 : 1.0);
  const QPointF head(0, bc.y() - H * 0.5 - R * 0.62);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  QColor body = d.pal.body;

  if (d.wings) {
    for (int s : {1, -1}) {
      p.save();
      p.translate(at(0, -0.3));
      p.scale(s, 1);
      drawWing(p, d, QPointF(W * 0.1, 0), 60 + 20 * g, -25, s > 0 ? Side::Near : Side::Far, WingKind::Feathered);
      p.restore();
    }
  }
  if (a == Anatomy::Imp) {
    // A thin tail with an arrow tip.
    std::vector<QPointF> c{at(0.3, 0.35), at(0.8, 0.45), at(1.0, 0.1), at(0.95, -0.2)};
    inkedStroke(p, smoothOpen(c), body, 2.6, 4.0);
    shaded(p, hornPath(at(0.95, -0.15), at(0.97, -0.45), 5, 0), d.pal.second, Outline::Thin);
  }
  if (a == Anatomy::Loris) {
    // It clings to a branch, held out level.
    shaded(p, capsule(QPointF(-W * 1.2, bc.y() - H * 0.15), QPointF(W * 1.25, bc.y() - H * 0.2), 5, 4), QColor(120, 86, 60));
  }
  if (!robed)
    for (int s : {-1, 1}) {
      double x = s * W * 0.24;
      shaded(p, capsule(QPointF(x, bc.y() + H * 0.3), QPointF(x, -limb * 0.7), limb, limb * 0.9), body);
      shaded(p, ellipsePath(QPointF(x + s * 2 - 2, -limb * 0.55), limb * 1.35, limb * 0.62), mix(body, d.pal.belly, 0.3));
    }
  QPainterPath torso;
  if (robed) {
    // A robe that falls to the ground and flares.
    torso = smoothClosed({at(-0.3, -0.5), at(0.3, -0.5), at(0.45, 0.0), at(0.72, 0.5), at(0.0, 0.56), at(-0.72, 0.5),
                          at(-0.45, 0.0)});
  } else {
    std::vector<QPointF> pts;
    for (int i = 0; i < 12; ++i) {
      double t = 2 * 3.14159265 * i / 12;
      double x = std::cos(t), y = std::sin(t);
      pts.push_back(at(x * 0.5 * (y > 0 ? 1.1 : 0.92), y * 0.5));
    }
    torso = smoothClosed(pts);
  }
  const QColor cloth = a == Anatomy::Knight || a == Anatomy::Elf || robed ? d.pal.second : body;
  shaded(p, torso, cloth);
  if (a == Anatomy::Knight) {
    // Breastplate bands.
    for (double y : {-0.15, 0.1, 0.32})
      stroke(p, smoothOpen({at(-0.44, y), at(0, y + 0.06), at(0.44, y)}), shade(cloth, 0.35), 1.6);
  } else if (!robed) {
    clippedFill(p, torso, ellipsePath(at(-0.05, 0.1), W * 0.32, H * 0.34), d.pal.belly);
  } else {
    stroke(p, smoothOpen({at(0, -0.45), at(0, 0.52)}), shade(cloth, 0.3), 1.5);
  }
  if (a == Anatomy::Elf) stroke(p, smoothOpen({at(-0.45, 0.15), at(0, 0.22), at(0.45, 0.15)}), QColor(200, 160, 60), 2.5);
  // Arms; a lorises' are long and reach for the branch.
  for (int s : {-1, 1}) {
    QPointF shoulder = at(s * 0.4, -0.3);
    QPointF hand = a == Anatomy::Loris ? QPointF(s * W * 0.95, bc.y() - H * 0.18)
                   : (s < 0 && d.variant % 2 == 1) ? at(-0.72, -0.6) : at(s * 0.62, 0.16);
    shaded(p, capsule(shoulder, hand, limb * 0.85, limb * 0.72), body);
    shaded(p, ellipsePath(hand, limb * 0.9, limb * 0.85), mix(body, d.pal.belly, 0.25));
    if (a == Anatomy::Knight && s > 0) {
      // A round shield on the near arm.
      QPainterPath shield = ellipsePath(hand + QPointF(W * 0.05, -H * 0.1), W * 0.3, H * 0.36);
      shaded(p, shield, d.pal.horn);
      stroke(p, ellipsePath(hand + QPointF(W * 0.05, -H * 0.1), W * 0.18, H * 0.22), inkFor(d.pal.horn), 1.2);
    }
    if (a == Anatomy::Knight && s < 0) {
      QPointF hilt = hand + QPointF(0, -limb);
      stroke(p, smoothOpen({hilt, hilt + QPointF(-W * 0.15, -H * 1.1)}), QColor(70, 70, 80), 4.2);
      stroke(p, smoothOpen({hilt, hilt + QPointF(-W * 0.15, -H * 1.1)}), QColor(220, 226, 236), 2.6);
      stroke(p, smoothOpen({hilt + QPointF(-limb * 1.2, 0), hilt + QPointF(limb * 1.2, 0)}), QColor(160, 120, 50), 3.0);
    }
    if (a == Anatomy::Oracle && s < 0) {
      QRadialGradient orb(hand + QPointF(0, -limb * 1.6), limb * 1.6);
      orb.setColorAt(0, QColor(255, 250, 230));
      orb.setColorAt(1, QColor(170, 140, 230));
      p.setPen(QPen(QColor(90, 70, 140), 1.2));
      p.setBrush(orb);
      p.drawEllipse(hand + QPointF(0, -limb * 1.6), limb * 1.4, limb * 1.4);
    }
  }

  // Ears as the anatomy gives them: a loris's small and set wide.
  for (int s : {-1, 1})
    drawEar(p, d, head + QPointF(s * R * 0.85, -R * 0.1), R * (a == Anatomy::Loris ? 0.35 : 0.5),
            s * (a == Anatomy::Loris ? 40 : 75), Side::Near);
  QPainterPath skull = ellipsePath(head, R * 1.05, R * 0.95);
  if (a == Anatomy::Oracle) shaded(p, ellipsePath(head + QPointF(0, -R * 0.05), R * 1.3, R * 1.2), cloth);
  shaded(p, skull, body);
  if (a == Anatomy::Loris) {
    // The mask around its great eyes.
    for (int s : {-1, 1}) flat(p, ellipsePath(head + QPointF(s * R * 0.4, -R * 0.05), R * 0.38, R * 0.42), shade(body, -0.35), Outline::None);
    for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.4, -R * 0.05), R * 0.3, EyeLook::Round, d.pal.iris, {0, 0});
    flat(p, ellipsePath(head + QPointF(0, R * 0.4), R * 0.1, R * 0.07), QColor(50, 36, 44), Outline::None);
  } else {
    drawFace(p, d, head + QPointF(0, R * 0.08), R);
  }
  if (a == Anatomy::Imp && d.feature != Feature::AcornCap) drawHorns(p, d, head + QPointF(0, -R * 0.85), R * 0.7);
  if (d.feature == Feature::AcornCap || a == Anatomy::Knight) {
    // A cap that sits low on the brow: an acorn's, or a helm with a plume.
    QPainterPath cap = smoothClosed({head + QPointF(-R * 1.12, -R * 0.2), head + QPointF(-R * 0.8, -R * 0.95),
                                     head + QPointF(0, -R * 1.15), head + QPointF(R * 0.8, -R * 0.95), head + QPointF(R * 1.12, -R * 0.2)});
    QColor capC = d.feature == Feature::AcornCap ? QColor(150, 104, 58) : d.pal.horn;
    shaded(p, cap, capC);
    if (d.feature == Feature::AcornCap) {
      QPainterPath hatch;
      for (int i = -3; i <= 3; ++i) {
        hatch.moveTo(head + QPointF(i * R * 0.28 - R * 0.2, -R * 1.1));
        hatch.lineTo(head + QPointF(i * R * 0.28 + R * 0.2, -R * 0.25));
      }
      p.save();
      p.setClipPath(cap);
      stroke(p, hatch, shade(capC, -0.35), 1.0);
      p.restore();
      stroke(p, smoothOpen({head + QPointF(0, -R * 1.1), head + QPointF(R * 0.1, -R * 1.45)}), QColor(110, 76, 40), 3.0);
    } else {
      shaded(p, leafPath(head + QPointF(0, -R * 1.1), head + QPointF(R * 1.0, -R * 1.9), R * 0.25), QColor(200, 60, 60));
    }
  }
  if (a == Anatomy::Elf)
    shaded(p, smoothClosed({head + QPointF(-R * 1.0, -R * 0.3), head + QPointF(-R * 0.4, -R * 1.05), head + QPointF(R * 0.6, -R * 1.0),
                            head + QPointF(R * 1.1, -R * 0.1), head + QPointF(R * 0.5, -R * 0.6), head + QPointF(-R * 0.4, -R * 0.55)}),
           shade(d.pal.second, -0.2));
  if (a == Anatomy::Myth)
    for (int i = 0; i < 5; ++i) {
      QPointF base = head + rotated(QPointF(0, -R * 0.9), -50 + 25 * i);
      shaded(p, hornPath(base, base + rotated(QPointF(0, -R * 0.7), -50 + 25 * i), R * 0.12, 0), QColor(250, 220, 110), Outline::Thin);
    }
  drawTypeMotifs(p, d, head + QPointF(-R * 1.5, -R * 1.0), at(0.75, 0.25), 12 + 5 * g);
}

}  // namespace artgen
