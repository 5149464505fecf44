// A window of stock Qt widgets showing a moving value ten times a second, the reference a screen
// reader's pace in the generator's window is measured against: a spin box (the frequency), a dial
// (the knob), a scroll bar (the rate) and a label (the period), as a plain window would show a sweep.
// "Start" (Space) runs the motion for the seconds given as the argument, from 100 to 1000; "After"
// is the next Tab stop, the one a screen reader is asked to speak once the motion has ended.
#include <QApplication>
#include <QDial>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QDoubleSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  QWidget window;
  window.setWindowTitle("Stock Motion");
  auto* layout = new QVBoxLayout(&window);
  auto* start = new QPushButton("Start", &window);
  auto* after = new QPushButton("After", &window);
  auto* hertz = new QDoubleSpinBox(&window);
  hertz->setRange(0.1, 9999.9);
  hertz->setDecimals(1);
  auto* knob = new QDial(&window);
  knob->setRange(0, 1000);
  auto* rate = new QScrollBar(Qt::Horizontal, &window);
  rate->setRange(0, 96000);
  auto* period = new QLabel(&window);
  for (QWidget* widget : std::initializer_list<QWidget*>{hertz, knob, rate}) {
    widget->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(widget);
  }
  layout->addWidget(period);
  layout->addWidget(start);
  layout->addWidget(after);

  auto* timer = new QTimer(&window);
  timer->setInterval(100);
  auto tick = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [=] {
    const int steps = seconds * 10;
    const double now = 100.0 + 900.0 * *tick / steps;
    hertz->setValue(now);
    knob->setValue(static_cast<int>(now));
    rate->setValue(static_cast<int>(48000.0 * now / 1000.0));
    period->setText(QString::number(1000.0 / now, 'f', 2) + " ms");
    if (++*tick > steps) timer->stop();
  });
  QObject::connect(start, &QPushButton::clicked, timer, [timer] { timer->start(); });
  window.show();
  start->setFocus();
  return app.exec();
}
