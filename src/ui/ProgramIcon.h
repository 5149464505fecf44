#pragma once
// The program's icon, as the window carries it: every size embedded under ":/icon", so a task
// bar or a switcher takes the one it draws at rather than a scaled copy. UI thread only (it
// makes pixmaps).

#include <QIcon>

namespace vexa {

QIcon programIcon();

}  // namespace vexa
