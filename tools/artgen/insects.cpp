// Which drawing a small many-legged thing gets, by its kind.

#include "creature_plans.h"
#include "insect_parts.h"

namespace artgen {

void drawInsect(QPainter& p, const Design& d) {
  using A = Anatomy;
  switch (d.anatomy) {
    case A::Grub:
      return drawLarva(p, d);
    case A::Moth:
      return drawMoth(p, d);
    case A::Bee:
      return drawBee(p, d);
    case A::Wasp:
      return drawWasp(p, d);
    case A::Beetle:
    case A::Scarab:
      return drawBeetle(p, d);
    case A::Mantis:
      return drawMantis(p, d);
    case A::StickBug:
      return drawStickBug(p, d);
    case A::Strider:
      return drawStrider(p, d);
    case A::Diver:
      return drawDiver(p, d);
    case A::Mite:
      return d.feature == Feature::Amber ? drawAmberMite(p, d) : drawDuskMite(p, d);
    case A::Spider:
      return d.growth < 0.9 ? drawOrbWeaver(p, d) : drawNightLoom(p, d);
    default:
      return;
  }
}

}  // namespace artgen
