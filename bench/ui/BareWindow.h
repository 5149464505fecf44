#pragma once
// The yardstick: the least a Qt program can show in the generator's place, a plain window of
// the generator's client size (808 x 386 px) holding one label.

#include <QWidget>
#include <memory>

namespace vexa::bench {

std::unique_ptr<QWidget> makeBareWindow();

}  // namespace vexa::bench
