#pragma once
// The Qt start-up every measured program shares, so the generator and the bare window are
// compared on equal terms.

namespace vexa::bench {

// Picks the offscreen platform unless the environment names one. Call before QApplication.
void useOffscreenByDefault();

// The look the generator runs with: the Fusion style. Call after QApplication.
void useFusionStyle();

}  // namespace vexa::bench
