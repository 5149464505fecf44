/*
 * Sets process-wide Qt defaults; a platform already named in the environment is left as it is.
 */
#include "QtSetup.h"

#include <QApplication>
#include <QStyleFactory>

namespace vexa::bench {

void useOffscreenByDefault() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void useFusionStyle() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

}  // namespace vexa::bench
