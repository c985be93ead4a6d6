// Which drawing a bird gets: its kind's own, or the common body.

#include "birds.h"

#include "creature_plans.h"

namespace artgen {

void drawBird(QPainter& p, const Design& d) {
  using A = Anatomy;
  const A a = d.anatomy;
  if (a == A::ToyKite) return drawToyKite(p, d);
  if (a == A::Raptor) return drawStormKite(p, d);
  if (a == A::Falcon) return drawTinFalcon(p, d);
  if (a == A::Corvid) return drawCorvid(p, d);
  if (a == A::Goose) return drawGoose(p, d);
  if (a == A::Songbird && d.feature == Feature::Song) return drawSingingLark(p, d);
  if (a == A::Owl && d.growth > 0.5) return drawGlidingOwl(p, d);
  if (a == A::Penguin && d.growth < 0.5) return drawSlidingChick(p, d);
  if (a == A::Owl) return drawOwletInHollow(p, d);
  if (a == A::Vulture && d.growth < 0.5) return drawVultureOnBranch(p, d);
  drawCommonBird(p, d);
}

}  // namespace artgen
