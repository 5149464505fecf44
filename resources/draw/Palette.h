#pragma once
// The colours shared by several pictures, so that they read as one piece of equipment.

#include <QColor>

namespace vexa::artwork::palette {

// The dark slate of the window and of every frame on it.
inline const QColor panel{73, 82, 84};

// The face of the system's push buttons, under the three button symbols.
inline const QColor buttonFace{240, 240, 240};

// Anodised metal of the title banner and the rack ears, a shade darker than the panel so
// that the light credit text over the banner stays legible.
inline const QColor darkMetal{54, 60, 62};

// Near-black edge around keys, lamps and knobs where they sink into the panel.
inline const QColor recess{14, 17, 18};

}  // namespace vexa::artwork::palette
