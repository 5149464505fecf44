#include "WindowFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <vector>

namespace vexa::test {

namespace {

// A square path around the knob's centre, clockwise from the upper left: every step moves one
// pixel along one axis, which turns the knob by exactly one (clockwise +1, back -1).
const std::vector<QPoint>& perimeter() {
  static const std::vector<QPoint> path = [] {
    std::vector<QPoint> p;
    for (int x = 2; x < 34; ++x) p.emplace_back(x, 5);
    for (int y = 5; y < 31; ++y) p.emplace_back(34, y);
    for (int x = 34; x > 2; --x) p.emplace_back(x, 31);
    for (int y = 31; y > 5; --y) p.emplace_back(2, y);
    return p;
  }();
  return path;
}

void sendMove(QWidget* knob, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), knob->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(knob, &move);
}

}  // namespace

void WindowFixture::turn(QWidget* knob, int moves, bool clockwise) {
  // A knob's first drag starts with a move onto the path, which (coming from the knob's
  // corner, where a new knob remembers its last position) turns it by nothing.
  const auto& path = perimeter();
  auto [it, first] = knobPositions_.try_emplace(knob, 0);
  if (first) sendMove(knob, path[0]);
  for (int i = 0; i < moves; ++i) {
    it->second = clockwise ? (it->second + 1) % path.size()
                           : (it->second + path.size() - 1) % path.size();
    sendMove(knob, path[it->second]);
  }
}

}  // namespace vexa::test
