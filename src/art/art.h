#pragma once

// The layout images and icons compiled into the program as Qt resources:
//   :/velmora/background.bmp  :/velmora/velmora.ico  :/velmora/image1.gif
//   :/velmora/chart.gif       :/velmora/chart.ico

namespace art {

// Registers the resources. A static library's resources are dropped by the
// linker unless something calls this, so call it once before loading them.
void init();

}  // namespace art
