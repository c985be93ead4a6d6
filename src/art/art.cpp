#include "art/art.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initVelmoraArt() { Q_INIT_RESOURCE(velmora_art); }

namespace art {

void init() { initVelmoraArt(); }

}  // namespace art
