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
  // Three kinds of imp, each its own build: a slag imp squat and lumpy like
  // the brute it becomes, an acorn imp round with a spade for its digging,
  // a soot imp spindly, up its chimney or dancing in the embers.
  const bool slag = a == Anatomy::Imp && d.feature == Feature::Embers;
  const bool acorn = a == Anatomy::Imp && d.feature == Feature::AcornCap;
  const bool soot = a == Anatomy::Imp && !slag && !acorn;
  const bool chimney = soot && d.growth < 0.5;
  const bool dancing = soot && !chimney;
  const double legLen = robed ? 0 : (10 + 14 * d.legLength) * (0.75 + 0.4 * g) * (slim ? 1.5 : 1.0) * (slag ? 0.45 : dancing ? 0.9 : soot ? 1.3 : 1.0);
  const double W = (40 + 18 * d.bulk + 8 * g) * (slim ? 0.75 : 1.0) * (a == Anatomy::Knight ? 1.15 : 1.0) *
                   (slag ? 1.45 : soot ? 0.72 : acorn ? 1.15 : 1.0);
  const double H = (42 + 16 * d.stretch + 14 * g) * (robed ? 1.6 : 1.0) * (slag ? 0.9 : acorn ? 0.85 : 1.0);
  const double limb = (6 + 3 * d.bulk + 2 * g) * (slim ? 0.8 : 1.0) * (slag ? 1.6 : soot ? 0.75 : 1.0);
  const QPointF bc(0, -(legLen + H * 0.5));
  const double R = (20 + 7 * d.headSize) * (1.2 - 0.3 * g) * (a == Anatomy::Loris ? 1.15 : 1.0);
  const QPointF head(0, bc.y() - H * 0.5 - R * 0.62);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  QColor body = d.pal.body;

  if (a == Anatomy::Myth) {
    // The first morning it lit: a sun rising behind it on the horizon.
    const double sunR = W * 1.25;
    QPainterPath sun = ellipsePath(QPointF(0, 0), sunR, sunR);
    QPainterPath below;
    below.addRect(QRectF(-sunR * 2, 0, sunR * 4, sunR * 2));
    sun = sun.subtracted(below);
    for (int i = 0; i < 9; ++i) {
      QPointF dir = rotated(QPointF(-1, 0), 20.0 * i);
      if (dir.y() > -0.05) continue;
      shaded(p, hornPath(dir * sunR * 1.05, dir * sunR * 1.45, sunR * 0.09, 0), QColor(252, 200, 90), Outline::Thin);
    }
    shaded(p, sun, QColor(252, 186, 80));
  }
  if (d.wings) {
    for (int s : {1, -1}) {
      p.save();
      p.translate(at(0, -0.3));
      p.scale(s, 1);
      drawWing(p, d, QPointF(W * 0.1, 0), 60 + 20 * g, -25, s > 0 ? Side::Near : Side::Far, WingKind::Feathered);
      p.restore();
    }
  }
  if (soot) {
    // A thin tail with an arrow tip.
    std::vector<QPointF> c{at(0.3, 0.35), at(0.8, 0.45), at(1.0, 0.1), at(0.95, -0.2)};
    inkedStroke(p, smoothOpen(c), body, 2.6, 4.0);
    shaded(p, hornPath(at(0.95, -0.15), at(0.97, -0.45), 5, 0), d.pal.second, Outline::Thin);
  }
  if (a == Anatomy::Loris) {
    // It clings to a branch, held out level.
    shaded(p, capsule(QPointF(-W * 1.2, bc.y() - H * 0.15), QPointF(W * 1.25, bc.y() - H * 0.2), 5, 4), QColor(120, 86, 60));
    // Leaves hang from the branch's ends: it is a long way up a tree.
    for (int s : {-1, 1})
      for (int k = 0; k < 2; ++k) {
        QPointF at(s * W * (1.05 - 0.25 * k), bc.y() - H * (0.17 + 0.02 * s) + 3);
        shaded(p, leafPath(at, at + QPointF(s * W * 0.12, H * (0.45 + 0.15 * k)), W * 0.09), k ? QColor(100, 150, 70) : QColor(80, 130, 60), Outline::Thin);
      }
  }
  if (dancing) {
    // The embers of a dying hearth it dances in.
    for (int i = 0; i < 3; ++i) drawFlame(p, QPointF(-W * 0.8 + W * 0.8 * i, -4), H * (0.35 + 0.12 * (i % 2)), 0, d.seed + i);
    for (int i = 0; i < 9; ++i) {
      QPointF at(-W * 1.3 + W * 2.6 * i / 8, -3 - (i % 2) * 3);
      shaded(p, ellipsePath(at, W * 0.16, 5), i % 2 ? QColor(200, 70, 40) : QColor(120, 60, 50), Outline::Thin);
      flat(p, ellipsePath(at + QPointF(0, -1), W * 0.07, 2), QColor(255, 190, 80), Outline::None);
    }
  }
  if (!robed)
    for (int s : {-1, 1}) {
      double x = s * W * 0.24;
      // A dancer kicks one foot up behind it.
      // A squatting dance: one leg kicked out level, the other knee bent wide.
      QPointF foot = dancing ? (s > 0 ? QPointF(x - W * 1.3, -legLen * 0.75) : QPointF(x + W * 0.3, -limb * 0.7)) : QPointF(x, -limb * 0.7);
      QPointF knee = dancing ? (s > 0 ? QPointF(x - W * 0.6, -legLen * 0.85) : QPointF(x + W * 0.7, -legLen * 0.55))
                             : (QPointF(x, bc.y() + H * 0.3) + foot) / 2;
      shaded(p, tube({QPointF(x, bc.y() + H * 0.3), knee, foot}, {limb, limb * 0.95, limb * 0.9}), body);
      shaded(p, ellipsePath(foot + QPointF(s * 2 - 2, limb * 0.15), limb * 1.35, limb * 0.62), mix(body, d.pal.belly, 0.3));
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
      // Slag cools in lumps.
      double lump = slag ? (i % 3 == 0 ? 1.08 : i % 3 == 1 ? 0.95 : 1.0) : 1.0;
      pts.push_back(at(x * 0.5 * (y > 0 ? 1.1 : 0.92) * lump, y * 0.5 * lump));
    }
    torso = slag ? roundedPolygon(pts, 0.3) : smoothClosed(pts);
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
  if (soot) {
    // Smudged with soot.
    QPainterPath smudges;
    smudges.addEllipse(at(-0.2, -0.25), W * 0.14, H * 0.08);
    smudges.addEllipse(at(0.25, 0.2), W * 0.1, H * 0.07);
    clippedFill(p, torso, smudges, QColor(40, 34, 36, 150));
  }
  if (slag) drawEmberCracks(p, torso, bc, W, H, d.seed);
  if (chimney) {
    // Up its chimney to the waist: a brick stack with a black handprint on it.
    const double cw = W * 0.85, top = bc.y() + H * 0.05;
    QPainterPath stack;
    stack.addRect(QRectF(-cw, top, 2 * cw, -top));
    shaded(p, stack, QColor(176, 84, 60));
    QPainterPath rim;
    rim.addRect(QRectF(-cw * 1.12, top - 6, 2 * cw * 1.12, 10));
    shaded(p, rim, QColor(150, 70, 52));
    QPainterPath joints;
    for (int row = 0; row < 6; ++row) {
      double y = top + 4 + (-top - 4) * (row + 1) / 6.0;
      joints.moveTo(-cw, y);
      joints.lineTo(cw, y);
      for (int i = 0; i < 3; ++i) {
        double x = -cw + 2 * cw * (i + (row % 2 ? 0.5 : 0.25)) / 3;
        joints.moveTo(x, y);
        joints.lineTo(x, y - (-top - 4) / 6.0);
      }
    }
    p.save();
    p.setClipPath(stack);
    stroke(p, joints, QColor(230, 200, 180), 1.2);
    p.restore();
    const QPointF hand(cw * 0.35, top * 0.45);
    flat(p, ellipsePath(hand, limb * 0.75, limb * 0.85), QColor(34, 28, 30), Outline::None);
    for (int i = 0; i < 4; ++i)
      flat(p, ellipsePath(hand + rotated(QPointF(0, -limb * 1.3), -45 + 30 * i), limb * 0.22, limb * 0.38), QColor(34, 28, 30), Outline::None);
  }
  // Arms; a lorises' are long and reach for the branch.
  for (int s : {-1, 1}) {
    QPointF shoulder = at(s * 0.4, -0.3);
    QPointF hand = a == Anatomy::Loris ? QPointF(s * W * 0.95, bc.y() - H * 0.18)
                   : a == Anatomy::Oracle && s > 0 ? at(0.62, -0.05)
                   : dancing ? (s > 0 ? at(0.55, -1.05) : at(-1.0, -0.55))
                   : chimney ? at(s * 0.75, 0.0)
                   : slag ? at(s * 0.7, 0.45)
                   : a == Anatomy::Elf && s < 0 ? at(-0.75, -0.55)
                   : acorn && s < 0 ? at(-0.7, -0.45)
                   : (s < 0 && d.variant % 2 == 1) ? at(-0.72, -0.6) : at(s * 0.62, 0.16);
    shaded(p, capsule(shoulder, hand, limb * 0.85, limb * 0.72), body);
    shaded(p, ellipsePath(hand, limb * 0.9, limb * 0.85), mix(body, d.pal.belly, 0.25));
    if (dancing && s > 0) {
      // The warmth it has stolen from a dozing sleeper, held up like a lamp.
      QRadialGradient warm(hand + QPointF(0, -limb * 1.9), limb * 1.6);
      warm.setColorAt(0, QColor(255, 246, 200));
      warm.setColorAt(0.6, QColor(255, 170, 60));
      warm.setColorAt(1, QColor(230, 90, 40));
      p.setPen(QPen(QColor(150, 60, 30), 1.2));
      p.setBrush(warm);
      p.drawEllipse(hand + QPointF(0, -limb * 1.9), limb * 1.5, limb * 1.5);
    }
    if (a == Anatomy::Elf && s > 0) {
      // A shoulder bag of the memories it has gathered, shells and glowing beads.
      const QPointF bag = at(0.55, 0.3);
      stroke(p, smoothOpen({at(-0.3, -0.45), at(0.2, -0.05), bag}), QColor(130, 96, 60), 2.4);
      shaded(p, smoothClosed({bag + QPointF(-W * 0.3, -H * 0.12), bag + QPointF(W * 0.3, -H * 0.12), bag + QPointF(W * 0.26, H * 0.3),
                              bag + QPointF(-W * 0.26, H * 0.3)}), QColor(176, 132, 86));
      for (int i = 0; i < 3; ++i)
        shaded(p, ellipsePath(bag + QPointF(W * (-0.16 + 0.16 * i), -H * (0.16 + 0.05 * (i % 2))), W * 0.09, W * 0.09),
               i == 1 ? QColor(240, 220, 250) : QColor(250, 226, 200), Outline::Thin);
    }
    if (a == Anatomy::Elf && s < 0) {
      // A spiral shell held up: a memory found, about to be given back.
      const QPointF sh = hand + QPointF(-limb * 0.3, -limb * 1.6);
      shaded(p, smoothClosed({sh + QPointF(-limb * 1.3, limb * 0.6), sh + QPointF(-limb * 0.8, -limb * 1.0), sh + QPointF(limb * 0.6, -limb * 1.3),
                              sh + QPointF(limb * 1.3, limb * 0.3), sh + QPointF(0, limb * 1.0)}), QColor(250, 222, 210));
      stroke(p, smoothOpen({sh + QPointF(limb * 0.5, -limb * 0.6), sh + QPointF(-limb * 0.3, -limb * 0.3), sh + QPointF(-limb * 0.1, limb * 0.4),
                            sh + QPointF(limb * 0.6, limb * 0.1)}), QColor(170, 110, 110), 1.2);
      flat(p, ellipsePath(sh + QPointF(0, -limb * 2.0), limb * 0.35, limb * 0.35), QColor(255, 250, 210, 220), Outline::None);
    }
    if (a == Anatomy::Oracle && s > 0) {
      // A seer's tall staff, taller than it is, a crescent moon at its head.
      const QPointF grip = hand;
      const QPointF tip = QPointF(grip.x() + W * 0.1, head.y() - R * 2.2);
      stroke(p, smoothOpen({QPointF(grip.x() + W * 0.02, -1), grip, tip}), QColor(110, 80, 56), 3.6);
      QPainterPath moon = ellipsePath(tip + QPointF(0, -R * 0.45), R * 0.55, R * 0.55)
                              .subtracted(ellipsePath(tip + QPointF(R * 0.28, -R * 0.6), R * 0.5, R * 0.5));
      shaded(p, moon, QColor(250, 236, 170));
    }
    if (acorn && s < 0) {
      // An oak leaf held up over its cap like a sunshade.
      const QPointF stem = hand + QPointF(0, -limb * 0.5);
      const QPointF leafAt = QPointF(hand.x() + W * 0.35, head.y() - R * 1.55);
      stroke(p, smoothOpen({stem, leafAt + QPointF(-W * 0.05, R * 0.2)}), QColor(110, 80, 46), 2.2);
      // Lobed down both edges, as an oak's is.
      QPainterPath oak = leafPath(leafAt + QPointF(-R * 1.2, R * 0.1), leafAt + QPointF(R * 1.2, -R * 0.1), R * 0.32);
      for (int i = 0; i < 3; ++i)
        for (int e : {-1, 1}) oak = oak.united(ellipsePath(leafAt + QPointF(-R * 0.6 + R * 0.6 * i, e * R * 0.3), R * 0.24, R * 0.2));
      shaded(p, oak, QColor(110, 160, 64));
      stroke(p, smoothOpen({leafAt + QPointF(-R * 1.1, 0), leafAt + QPointF(R * 1.1, -R * 0.05)}), QColor(70, 110, 40), 1.2);
    }
    if (acorn && s > 0) {
      // The little spade it buries its friends' names with.
      // Digging: the spade's blade is down in the earth beside it, a heap of soil by it.
      const QPointF grip = hand + QPointF(0, -limb * 0.2);
      const QPointF blade(grip.x() + W * 0.28, -H * 0.12);
      stroke(p, smoothOpen({grip + QPointF(-W * 0.08, -H * 0.2), blade}), QColor(130, 92, 54), 3.2);
      shaded(p, smoothClosed({blade + QPointF(-limb * 0.9, -limb * 0.2), blade + QPointF(limb * 0.9, -limb * 0.2), blade + QPointF(limb * 0.8, H * 0.1),
                              blade + QPointF(0, H * 0.12), blade + QPointF(-limb * 0.8, H * 0.1)}), QColor(170, 176, 186), Outline::Thin);
      shaded(p, smoothClosed({QPointF(blade.x() - W * 0.1, 0), QPointF(blade.x() + W * 0.1, -H * 0.16), QPointF(blade.x() + W * 0.3, -H * 0.05),
                              QPointF(blade.x() + W * 0.34, 0)}), QColor(130, 96, 64), Outline::Thin);
    }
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
  if (soot) drawHorns(p, d, head + QPointF(0, -R * 0.85), R * 0.7);
  if (slag) {
    // Nubs of slag for horns.
    for (int s : {-1, 1}) shaded(p, ellipsePath(head + QPointF(s * R * 0.55, -R * 0.85), R * 0.22, R * 0.18), shade(body, -0.25));
  }
  if (chimney) {
    // It sneezes out sparks.
    for (int i = 0; i < 6; ++i) {
      QPointF at = head + QPointF(-R * (1.2 + 0.3 * (i % 3)), R * (0.1 + 0.25 * (i / 3) - 0.2 * (i % 3)));
      flat(p, ellipsePath(at, 1.8 + (i % 2), 1.8 + (i % 2)), i % 2 ? QColor(255, 200, 60) : QColor(255, 140, 40), Outline::None);
    }
  }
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
