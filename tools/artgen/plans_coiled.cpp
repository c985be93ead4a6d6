#include <QRadialGradient>
#include <array>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

// An eel swims: a long slender body in a gentle wave, one fin running along
// the back and another under the belly to meet round the tail, a pointed head
// with a small fin behind it, and the lights of its charge along the flank.
void drawEel(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double len = 150 + 30 * d.stretch + 40 * g;
  const double amp = len * (0.15 + 0.03 * d.bulk);
  const double thick = 1.3 + 0.3 * d.bulk + 0.45 * g;
  const int n = 18;
  std::vector<QPointF> c;
  std::vector<double> r;
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    c.push_back(QPointF(-len * 0.5 + len * t, -70 - amp * std::cos(t * 3.14159 * (2.1 + 0.3 * g))));
    r.push_back((t < 0.12 ? 9.0 + 14 * t : 10.7 * (1.0 - 0.85 * std::pow((t - 0.12) / 0.88, 1.4))) * thick);
  }
  auto normal = [&](std::size_t i) {
    QPointF dir = c[std::min(i + 1, c.size() - 1)] - c[i > 0 ? i - 1 : 0];
    return rotated(dir, -90) / std::hypot(dir.x(), dir.y());
  };
  const QColor fin = withAlpha(shade(mix(d.pal.second, d.pal.body, 0.2), 0.3), 200);
  // The fins: the back fin from behind the head, the belly fin from midway, both round the tail.
  for (int side : {1, -1}) {
    std::vector<QPointF> edge;
    const std::size_t from = side > 0 ? 5 : 9;
    for (std::size_t i = from; i < c.size(); ++i) {
      double t = static_cast<double>(i) / n;
      double h = (3 + 5 * std::sin(std::min(1.0, (t - 0.2) / 0.7) * 3.14159 * 0.6)) * thick;
      edge.push_back(c[i] + normal(i) * side * (r[i] + h));
    }
    edge.push_back(c.back() + (c.back() - c[c.size() - 2]) * 0.9);
    for (std::size_t i = c.size(); i-- > from;) edge.push_back(c[i]);
    QPainterPath finPath = smoothClosed(edge);
    shaded(p, finPath, fin, Outline::None);
    stroke(p, finPath, withAlpha(inkFor(fin), 150), 0.9);
    // Rays across the fin.
    for (std::size_t i = from + 1; i + 1 < c.size(); ++i)
      stroke(p, smoothOpen({c[i] + normal(i) * side * r[i], c[i] + normal(i) * side * (r[i] + 6 * thick)}),
             withAlpha(inkFor(fin), 110), 0.8);
  }
  QPainterPath body = tube(c, r);
  shaded(p, body, d.pal.body);
  // A pale belly along the underside.
  std::vector<QPointF> under;
  std::vector<double> ur;
  for (std::size_t i = 0; i < c.size(); ++i) {
    under.push_back(c[i] - normal(i) * r[i] * 0.55);
    ur.push_back(r[i] * 0.5);
  }
  clippedFill(p, body, tube(under, ur), d.pal.belly);
  // A darker back.
  std::vector<QPointF> top;
  for (std::size_t i = 0; i < c.size(); ++i) top.push_back(c[i] + normal(i) * r[i] * 0.75);
  clippedFill(p, body, tube(top, ur), shade(d.pal.body, -0.25));
  // The lights of its charge, a row of glowing spots down the flank.
  const QColor spark(255, 240, 140);
  for (std::size_t i = 3; i + 3 < c.size(); i += 2) {
    QPointF at = c[i] + normal(i) * r[i] * 0.15;
    QRadialGradient glow(at, r[i] * 0.5);
    glow.setColorAt(0, QColor(255, 255, 230));
    glow.setColorAt(0.6, spark);
    glow.setColorAt(1, withAlpha(spark, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, r[i] * 0.5, r[i] * 0.4);
  }
  // The head: a long, pointed snout, the lower jaw a little ahead.
  const QPointF h = c.front();
  const double R = r[2] * 1.05;
  // The head lies along the line of the neck.
  const QPointF neck = c[1] - c[0];
  p.save();
  p.translate(h);
  p.rotate(std::atan2(neck.y(), neck.x()) * 180 / 3.14159);
  p.translate(-h);
  QPainterPath skull = smoothClosed({h + QPointF(-R * 1.9, R * 0.15), h + QPointF(-R * 1.3, -R * 0.6), h + QPointF(-R * 0.1, -R * 0.95),
                                     h + QPointF(R * 1.2, -R * 0.85), h + QPointF(R * 1.4, R * 0.6), h + QPointF(-R * 0.2, R * 0.9),
                                     h + QPointF(-R * 1.95, R * 0.45)});
  shaded(p, skull, d.pal.body);
  stroke(p, smoothOpen({h + QPointF(-R * 1.9, R * 0.3), h + QPointF(-R * 1.0, R * 0.35), h + QPointF(-R * 0.55, R * 0.2)}),
         inkFor(d.pal.body), 1.2);
  // The gill opening and the small fin behind it.
  stroke(p, smoothOpen({h + QPointF(R * 0.7, -R * 0.3), h + QPointF(R * 0.85, R * 0.1), h + QPointF(R * 0.7, R * 0.5)}),
         withAlpha(inkFor(d.pal.body), 160), 1.1);
  shaded(p, leafPath(h + QPointF(R * 0.95, R * 0.3), h + QPointF(R * 1.9, R * 0.95), R * 0.35), fin, Outline::Thin);
  eye(p, h + QPointF(-R * 0.85, -R * 0.3), R * 0.3 * eyeScale(d), d.eyes, d.pal.iris, {-0.3, 0});
  p.restore();
  if (g > 0.5) {
    // A grown storm eel crackles all along its length.
    for (std::size_t i = 5; i < c.size(); i += 5) {
      QPointF s = c[i] + normal(i) * (r[i] + 16 * thick);
      stroke(p, smoothOpen({s, s + QPointF(-4, -5), s + QPointF(2, -6), s + QPointF(-2, -12)}), spark, 1.8);
    }
  }
  drawTypeMotifs(p, d, h + QPointF(R * 0.4, -R * 2.6), c[n * 3 / 4] + QPointF(0, 30 * thick), 12 + 5 * g);
}

}  // namespace

void drawSerpent(QPainter& p, const Design& d) {
  if (d.anatomy == Anatomy::Eel) return drawEel(p, d);
  const double g = d.growth;
  const double thick = 0.8 + 0.35 * d.bulk + 0.25 * g;
  const double rise = 0.5 + 0.4 * d.stretch + 1.0 * g;
  // The centre line: a coil resting on the ground, then the neck rising to the head.
  std::vector<QPointF> c{{58, -5},  {42, -6},   {14, -7},   {-22, -9},  {-44, -20},
                         {-40, -36}, {-12, -43}, {22, -40}, {38, -54}};
  std::vector<double> r{2.0, 6, 11, 14, 15, 15, 14, 13.5, 13};
  c.push_back({26, -60 - 22 * rise});
  c.push_back({2, -68 - 38 * rise});
  c.push_back({-14, -70 - 48 * rise});
  r.insert(r.end(), {12.0, 11.0, 10.5});
  for (double& v : r) v *= thick;
  // Rest the thickest coil on the ground.
  for (QPointF& pt : c) pt.ry() -= 15 * thick - 8;
  QPainterPath body = tube(c, r);
  shaded(p, body, d.pal.body);
  // Belly scales on the inner side, or bands, or a diamond back.
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  if (d.variant == 0 || d.marking == Marking::Stripes) {
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
      QPointF mid = (c[i] + c[i + 1]) / 2;
      QPointF dir = c[i + 1] - c[i];
      QPointF nrm = rotated(dir, 90) / std::hypot(dir.x(), dir.y());
      stroke(p, smoothOpen({mid + nrm * r[i] * 1.2, mid - nrm * r[i] * 1.2}), d.pal.second, r[i] * 0.45);
    }
  } else if (d.variant == 1 || d.marking == Marking::Spots) {
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
      QPointF mid = (c[i] + c[i + 1]) / 2;
      QPainterPath diamond;
      double s = r[i] * 0.5;
      diamond.moveTo(mid + QPointF(0, -s));
      diamond.lineTo(mid + QPointF(s, 0));
      diamond.lineTo(mid + QPointF(0, s));
      diamond.lineTo(mid + QPointF(-s, 0));
      diamond.closeSubpath();
      flat(p, diamond, d.pal.second, Outline::None);
    }
  } else {
    std::vector<QPointF> under;
    std::vector<double> ur;
    for (std::size_t i = 0; i < c.size(); ++i) {
      under.push_back(c[i] + QPointF(r[i] * 0.35, r[i] * 0.45));
      ur.push_back(r[i] * 0.45);
    }
    flat(p, tube(under, ur), d.pal.belly, Outline::None);
  }
  p.restore();
  const Anatomy a = d.anatomy;
  const QPointF head = c.back() + QPointF(-6, -6);
  const double R = (14 + 5 * d.headSize) * thick * (1.25 - 0.35 * g);
  if (a == Anatomy::Asp) {
    // A hood spread behind the head.
    QPainterPath hood = smoothClosed({head + QPointF(R * 0.6, -R * 0.4), head + QPointF(R * 1.9, R * 0.6),
                                      head + QPointF(R * 1.2, R * 2.4), head + QPointF(R * 0.2, R * 1.4)});
    shaded(p, hood, d.pal.second);
    clippedFill(p, hood, ellipsePath(head + QPointF(R * 1.1, R * 1.1), R * 0.35, R * 0.45), d.pal.belly);
  }
  if (a == Anatomy::Wyrm) {
    // A crest of fin spines down the neck.
    std::vector<QPointF> ridge, out;
    for (std::size_t i = c.size() - 6; i + 1 < c.size(); ++i) {
      QPointF dir = c[i + 1] - c[i];
      QPointF nrm = rotated(dir, -90) / std::hypot(dir.x(), dir.y());
      ridge.push_back(c[i] + nrm * r[i] * 0.8);
      out.push_back(nrm);
    }
    drawRidge(p, d, ridge, out, 12 * thick);
  }
  QPainterPath skull = smoothClosed({head + QPointF(-R * 1.45, R * 0.1), head + QPointF(-R * 1.1, -R * 0.55),
                                     head + QPointF(0, -R * 0.85), head + QPointF(R * 0.8, -R * 0.2),
                                     head + QPointF(R * 0.5, R * 0.6), head + QPointF(-R * 0.9, R * 0.55)});
  shaded(p, skull, d.pal.body);
  if (a == Anatomy::Wyrm) {
    drawHorns(p, d, head + QPointF(-R * 0.1, -R * 0.75), R * 0.6);
    // Long whiskers trailing from the lip.
    for (int s : {0, 1})
      stroke(p, smoothOpen({head + QPointF(-R * 1.3, R * 0.2), head + QPointF(-R * 1.8, R * (0.7 + 0.4 * s)),
                            head + QPointF(-R * 1.5, R * (1.4 + 0.5 * s))}),
             inkFor(d.pal.body), 1.4);
  }
  if (a == Anatomy::Asp) {
    QPointF m = head + QPointF(-R * 1.45, R * 0.2);
    QPainterPath tongue;
    tongue.moveTo(m);
    tongue.lineTo(m + QPointF(-R * 0.5, R * 0.05));
    tongue.lineTo(m + QPointF(-R * 0.75, -R * 0.12));
    tongue.moveTo(m + QPointF(-R * 0.5, R * 0.05));
    tongue.lineTo(m + QPointF(-R * 0.72, R * 0.25));
    stroke(p, tongue, QColor(210, 50, 70), 1.6);
  }
  stroke(p, smoothOpen({head + QPointF(-R * 1.3, R * 0.25), head + QPointF(-R * 0.6, R * 0.3), head + QPointF(0, R * 0.15)}),
         inkFor(d.pal.body), 1.1);
  double er = R * 0.3 * eyeScale(d);
  eye(p, head + QPointF(-R * 0.95, -R * 0.2), er * 0.8, d.eyes, d.pal.iris, {-0.3, 0});
  eye(p, head + QPointF(-R * 0.3, -R * 0.22), er, d.eyes, d.pal.iris);
  // Above and ahead of the head: the coils fill the rest.
  drawTypeMotifs(p, d, head + QPointF(-R * 1.7, -R * 1.5), head + QPointF(R * 0.6, -R * 1.8), 12 + 5 * g);
}

namespace {

// The copper coil: a whelk's shell of green copper, a broad round body
// whorl and a pointed spire leaning back over the tail, raw copper along
// every seam of the coil.
void coilShell(QPainter& p, const Design& d, QPointF base, double SR) {
  const QColor copper = mix(QColor(70, 170, 130), d.pal.second, 0.3);
  const QColor raw(222, 140, 72);
  const int spire = 3 + (d.growth > 0.5 ? 1 : 0);
  // The spire's whorls, smallest at the top: drawn first, the body whorl over them.
  for (int k = spire; k >= 1; --k) {
    const double t = static_cast<double>(k) / (spire + 1);
    const QPointF c = base + QPointF(SR * (0.25 + 0.45 * t), -SR * (0.95 + 1.1 * t));
    const double w = SR * (0.72 - 0.5 * t), h = SR * (0.36 - 0.18 * t);
    QPainterPath whorl = smoothClosed({c + QPointF(-w, h * 0.3), c + QPointF(-w * 0.6, -h), c + QPointF(w * 0.7, -h * 0.9), c + QPointF(w, h * 0.2),
                                       c + QPointF(0, h)});
    shaded(p, whorl, k % 2 ? copper : shade(copper, -0.08));
    stroke(p, smoothOpen({c + QPointF(-w * 0.9, h * 0.35), c + QPointF(0, h * 0.95), c + QPointF(w * 0.95, h * 0.25)}), withAlpha(raw, 230), 1.5);
  }
  const QPointF tip = base + QPointF(SR * (0.25 + 0.45 * spire / (spire + 1.0)) + SR * 0.05, -SR * (0.95 + 1.1 * spire / (spire + 1.0)) - SR * 0.2);
  shaded(p, hornPath(tip + QPointF(-SR * 0.02, SR * 0.14), tip + QPointF(SR * 0.14, -SR * 0.2), SR * 0.1, 0), copper, Outline::Thin);
  // The body whorl, with the coil's seam winding round it.
  const QPointF bw = base + QPointF(0, -SR * 0.5);
  QPainterPath body = smoothClosed({bw + QPointF(-SR * 1.0, SR * 0.3), bw + QPointF(-SR * 0.85, -SR * 0.4), bw + QPointF(-SR * 0.1, -SR * 0.68),
                                    bw + QPointF(SR * 0.8, -SR * 0.45), bw + QPointF(SR * 1.0, SR * 0.15), bw + QPointF(SR * 0.3, SR * 0.5)});
  shaded(p, body, copper);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  for (int k = 0; k < 3; ++k) {
    const double y = -SR * 0.4 + k * SR * 0.32;
    QPainterPath seam = smoothOpen({bw + QPointF(-SR * 1.1, y + SR * 0.25), bw + QPointF(0, y - SR * 0.02), bw + QPointF(SR * 1.1, y - SR * 0.2)});
    stroke(p, seam, shade(copper, -0.4), 1.6);
    stroke(p, seam.translated(0, -2.0), withAlpha(raw, 230), 1.5);
  }
  p.restore();
  gloss(p, body.boundingRect(), 0.9);
}

void coiledCopper(QPainter& p, const Design& d, QPointF base, double SR) {
  coilShell(p, d, base, SR * 0.95);
  // It crackles: sparks off the coil.
  for (int i = 0; i < 2; ++i) {
    QPointF s = base + QPointF(SR * (1.0 - 0.3 * i), -SR * (0.6 + 0.7 * i));
    stroke(p, smoothOpen({s, s + QPointF(5, -3), s + QPointF(3, 2), s + QPointF(9, 0)}), QColor(250, 236, 120), 1.5);
  }
}

// A shell of clear glass with a light burning at the core of its whorl, in
// the colour of what the snail drank; a kiln snail's light shows through a
// furnace grate.
void glassShell(QPainter& p, const Design& d, QPointF c, double SR) {
  const QColor light = d.type2 ? shade(d.pal.second, 0.15) : QColor(255, 236, 150);
  // Each branch of the family blows its glass its own way: round, a tall bell, a low wide dome or an onion.
  const double tallK = std::array<double, 4>{1.0, 1.4, 0.72, 1.25}[static_cast<std::size_t>(d.variant)];
  const double wideK = std::array<double, 4>{1.0, 0.82, 1.25, 0.9}[static_cast<std::size_t>(d.variant)];
  auto q = [&](double x, double y) { return c + QPointF(x * SR * wideK, y < 0 ? y * SR * tallK : y * SR); };
  QPainterPath dome = d.variant == 3
      ? smoothClosed({q(-1.1, 0.6), q(-1.0, -0.25), q(-0.5, -0.7), q(-0.05, -1.15), q(0.5, -0.7), q(1.0, -0.25), q(1.1, 0.6)})
      : smoothClosed({q(-1.1, 0.6), q(-0.95, -0.35), q(-0.3, -0.92), q(0.5, -0.82), q(1.05, -0.15), q(1.1, 0.6)});
  const QPointF core = c + QPointF(SR * 0.05, 0);
  QRadialGradient glow(core, SR * 1.1);
  glow.setColorAt(0, QColor(255, 255, 236));
  glow.setColorAt(0.3, light);
  glow.setColorAt(1, withAlpha(mix(light, QColor(210, 230, 240), 0.6), 150));
  p.setPen(QPen(withAlpha(inkFor(light), 220), 1.4));
  p.setBrush(glow);
  p.drawPath(dome);
  // The whorl, faint in the glass.
  QPainterPath spiral;
  for (int i = 0; i <= 60; ++i) {
    double t = i / 60.0, a = t * 3.14159 * 4.2, rad = SR * 0.8 * (1 - t);
    QPointF pt = core + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.7);
    if (i == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
  }
  p.save();
  p.setClipPath(dome, Qt::IntersectClip);
  stroke(p, spiral, QColor(255, 255, 255, 170), 1.6);
  if (d.hasType(typeOf(Motif::Flame))) {
    QPainterPath grate;
    for (int i = -1; i <= 1; ++i) grate.addPath(capsule(core + QPointF(i * SR * 0.3, -SR * 0.45), core + QPointF(i * SR * 0.3, SR * 0.45), 2, 2));
    flat(p, grate, QColor(60, 40, 40), Outline::None);
  }
  p.restore();
  // The bright rim where the glass meets the foot.
  stroke(p, smoothOpen({c + QPointF(-SR * 1.05, SR * 0.55), c + QPointF(0, SR * 0.7), c + QPointF(SR * 1.05, SR * 0.55)}),
         withAlpha(inkFor(light), 200), 2.0);
  gloss(p, dome.boundingRect(), 1.3);
}

// A slug: no shell, a long low body tapering to the tail, the saddle of its
// mantle with the breathing pore, two long eye stalks and two short feelers,
// and its trail. An ooze slug is a sagging sack dripping as it goes, its
// lazy eyes on top.
void drawSlug(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool ooze = g > 0.5;
  const double S = 1.0 + 0.2 * d.bulk + 0.25 * g;
  const double L = (ooze ? 128 : 104) * S, H = (ooze ? 58 : 38) * S;
  auto at = [&](double x, double y) { return QPointF(x * L, y * H); };
  const QColor body = d.pal.body;
  // The glistening trail behind it.
  stroke(p, smoothOpen({at(0.4, 0.02), at(0.56, 0.02), at(0.68, 0.0)}), QColor(200, 226, 210, 200), 4.5);
  const QPointF headTop = ooze ? at(-0.28, -1.0) : at(-0.42, -0.85);
  // Eye stalks and feelers, far ones first.
  const double stalk = (ooze ? 26 : 38 + 12 * d.legLength) * S;
  for (int s : {0, 1}) {
    QPointF root = headTop + QPointF(s * 7 * S, 2 * S);
    QPointF tip = root + QPointF((-10 + s * 6) * S, -stalk - s * 4 * S);
    shaded(p, tube({root, (root + tip) / 2 + QPointF(-2, 0), tip}, {3.8 * S, 2.8 * S, 2.3 * S}),
           s == 0 ? shade(body, -0.2) : body, Outline::Thin);
    eye(p, tip, 5.2 * S * eyeScale(d), ooze ? EyeLook::Sleepy : d.eyes, d.pal.iris, {-0.2, 0});
  }
  QPainterPath torso = ooze
      ? smoothClosed({at(-0.5, -0.05), at(-0.48, -0.55), at(-0.32, -1.0), at(-0.05, -1.12), at(0.22, -0.85), at(0.42, -0.35),
                      at(0.56, -0.04), at(0.2, 0.06), at(-0.2, 0.04)})
      : smoothClosed({at(-0.5, -0.05), at(-0.5, -0.6), at(-0.36, -0.98), at(-0.1, -1.0), at(0.2, -0.7), at(0.45, -0.22),
                      at(0.58, -0.02), at(0.1, 0.02)});
  shaded(p, torso, body);
  // The pale frill of the foot along the ground.
  clippedFill(p, torso, ellipsePath(at(0.0, 0.02), L * 0.6, H * 0.18), d.pal.belly);
  // The mantle: a smooth saddle over the shoulders, finely ringed, with its pore.
  const QPointF mc = ooze ? at(-0.25, -0.78) : at(-0.26, -0.62);
  QPainterPath mantle = ellipsePath(mc, L * (ooze ? 0.17 : 0.2), H * (ooze ? 0.28 : 0.36));
  shaded(p, mantle, shade(body, 0.1), Outline::Thin);
  p.save();
  p.setClipPath(mantle, Qt::IntersectClip);
  for (double k : {0.55, 0.8})
    stroke(p, ellipsePath(mc + QPointF(0, H * 0.05), L * 0.2 * k, H * 0.36 * k), withAlpha(inkFor(body), 70), 0.9);
  p.restore();
  flat(p, ellipsePath(mc + QPointF(L * 0.13, H * 0.18), 2.2 * S, 1.8 * S), shade(body, -0.5), Outline::None);
  // Wrinkled grooves down the back behind the mantle.
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  for (int i = 0; i < 5; ++i) {
    QPointF a = at(-0.04 + i * 0.1, -0.78 + i * 0.14), b = a + QPointF(L * 0.05, H * 0.35);
    stroke(p, smoothOpen({a, b}), withAlpha(inkFor(body), 90), 1.0);
  }
  p.restore();
  gloss(p, torso.boundingRect(), ooze ? 1.4 : 1.0);
  // The short lower feelers at the front.
  for (double y : {-0.3, -0.18})
    inkedStroke(p, smoothOpen({at(-0.49, y), at(-0.55, y + 0.08)}), body, 2.6 * S, 3.8 * S);
  if (ooze) {
    // Drips of ooze hanging from the sack, and the puddle it leaves.
    p.save();
    p.setClipPath(torso, Qt::IntersectClip);
    for (double x : {-0.12, 0.06, 0.22}) {
      QPointF top = at(x, -0.62 + x * 0.6);
      flat(p, smoothClosed({top + QPointF(-2 * S, 0), top + QPointF(2 * S, 0), top + QPointF(3.5 * S, 16 * S), top + QPointF(0, 20 * S),
                            top + QPointF(-3.5 * S, 16 * S)}), withAlpha(shade(body, 0.35), 200), Outline::None);
    }
    p.restore();
    flat(p, smoothClosed({at(-0.56, 0.01), at(-0.3, -0.04), at(0.2, -0.03), at(0.66, 0.0), at(0.4, 0.06), at(-0.3, 0.06)}),
         withAlpha(shade(body, 0.25), 190), Outline::Thin);
  }
  drawMouth(p, at(-0.5, -0.3), 6 * S, false, false);
  drawTypeMotifs(p, d, ooze ? at(0.3, -1.35) : at(0.1, -2.0), at(0.55, -0.9), 12 + 5 * g);
}

}  // namespace

void drawSnail(QPainter& p, const Design& d) {
  if (d.anatomy == Anatomy::Slug) return drawSlug(p, d);
  const double g = d.growth;
  const bool copper = d.feature == Feature::CopperShell;
  const bool glass = d.feature == Feature::GlassShell;
  // A grown copper snail keeps to its iron tower: it glides low along the
  // ground, head and feelers raised against the post.
  const bool atPost = copper && g > 0.5;
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * g;
  const double stalk = (0.7 + 0.6 * d.legLength + 0.3 * g) * (glass ? 1.25 : copper ? 0.75 : 1.0);
  // Glass snails glide long and low; copper ones are short and stout.
  const double len = glass ? 1.3 : copper ? 0.7 : 1.0;
  auto at = [&](double x, double y) { return QPointF(x * S * (x > 0 ? len : 1.0), y * S); };
  if (atPost) {
    // The riveted iron post, just ahead of its head.
    const double top = -(62 * S * len + 70 * S), x1 = at(-64, 0).x(), x0 = x1 - 14;
    QPainterPath post = roundedPolygon({QPointF(x0, 0), QPointF(x0, top), QPointF(x1, top), QPointF(x1, 0)}, 0.02);
    shaded(p, post, QColor(112, 110, 120));
    for (double y = -10; y > top + 6; y -= 16) flat(p, ellipsePath(QPointF(x0 + 7, y), 2, 2), QColor(150, 148, 158), Outline::Thin);
  }
  p.save();
  QPainterPath foot = smoothClosed({at(-54, -2), at(-60, -20), at(-54, -38), at(-40, -36), at(-32, -16),
                                    at(20, -13), at(50, -6), at(60, -1), at(0, 0)});
  for (int s : {0, 1}) {
    QPointF root = at(-48 + s * 6, -34);
    QPointF tip = at(-56 + s * 12, -34 - (26 + s * 4) * stalk);
    shaded(p, tube({root, (root + tip) / 2 + QPointF(-2, 0), tip}, {3.6 * S, 3.0 * S, 2.6 * S}),
           s == 0 ? shade(d.pal.body, -0.2) : d.pal.body, Outline::Thin);
    eye(p, tip, 5.5 * S * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
  }
  shaded(p, foot, d.pal.body);
  clippedFill(p, foot, ellipsePath(at(0, 0), 60 * S * len, 6 * S), d.pal.belly);
  const double SR = (30 + 12 * d.headSize + 8 * g) * S;
  const QPointF shell = at(8 - 6 * d.stretch, -10) + QPointF(0, -SR * (0.95 + 0.2 * d.stretch));
  QPointF primary = shell + QPointF(0, -SR), secondary = shell + QPointF(SR * 0.9, -SR * 0.6), coilBase;
  if (copper) {
    coilBase = at(6, -14);
    primary = coilBase + QPointF(-SR * 0.9, -SR * 1.5);
    secondary = coilBase + QPointF(SR * 1.2, -SR * 1.6);
    coiledCopper(p, d, coilBase, SR * (atPost ? 1.05 : 1.15));
  } else if (glass) {
    glassShell(p, d, shell + QPointF(0, SR * 0.25), SR * 0.95);
    primary = shell + QPointF(-SR * 0.2, -SR * 1.05);
    secondary = shell + QPointF(SR * 1.15, -SR * 0.85);
  } else {
    QPainterPath shellPath = ellipsePath(shell, SR, SR * 0.95);
    shaded(p, shellPath, d.pal.second);
    // The spiral, drawn as one curve winding inwards.
    QPainterPath spiral;
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
      double t = static_cast<double>(i) / steps;
      double a = t * 3.14159 * 5.2;
      double rad = SR * 0.86 * (1 - t);
      QPointF pt = shell + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.95) + QPointF(-SR * 0.05 * t, 0);
      if (i == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
    }
    stroke(p, spiral, shade(d.pal.second, -0.45), 1.6);
    gloss(p, shellPath.boundingRect(), 0.9);
  }
  drawMouth(p, at(-58, -16), 7 * S, false, false);
  flat(p, ellipsePath(at(-50, -18), 3.5 * S, 2.2 * S), QColor(240, 110, 120, 70), Outline::None);
  p.restore();
  drawTypeMotifs(p, d, primary, secondary, 12 + 5 * g);
}

}  // namespace artgen
