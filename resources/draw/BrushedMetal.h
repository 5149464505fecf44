#pragma once
// A brushed metal texture for the panels of the window: fine streaks along the grain. The
// streaks come from a fixed seed, so the pictures are the same on every run.

#include <QColor>
#include <QImage>

namespace vexa::artwork {

QImage brushedMetal(QSize size, QColor base, Qt::Orientation grain, quint32 seed);

}  // namespace vexa::artwork
