#include "scenery.h"

namespace artgen {

// Drawing onto the destination unchanged draws nothing, whatever pens,
// brushes, opacity and clips the scenery's own code sets.
SceneryLayer::SceneryLayer(QPainter& p, const Design& d) : p_(p), was_(p.compositionMode()) {
  if (d.scenery == Scenery::Hidden) p_.setCompositionMode(QPainter::CompositionMode_Destination);
}

SceneryLayer::~SceneryLayer() { p_.setCompositionMode(was_); }

}  // namespace artgen
