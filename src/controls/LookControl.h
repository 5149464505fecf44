#pragma once
// The base of kySwitch and LED: the six look properties both carry and store, BackColor,
// ForeColor, Enabled, Font, BackStyle and BorderStyle. They do not change the drawing. The
// colours are 32-bit colour numbers kept as they are given. The default Font is the host's
// ambient font, the font this widget inherits from its parent.
//
// Enabled and Font are written through setEnabledProperty and setFontProperty, so they do not
// hide QWidget::setEnabled and QWidget::setFont, which mean something else. UI thread only.

#include <QFont>
#include <QWidget>

#include "controls/FocusCue.h"
#include "controls/PropertyBag.h"

namespace vexa {

class LookControl : public QWidget {
  Q_OBJECT

 public:
  qint32 BackColor() const { return backColor_; }
  void setBackColor(qint32 color);
  qint32 ForeColor() const { return foreColor_; }
  void setForeColor(qint32 color);
  bool Enabled() const { return enabled_; }
  void setEnabledProperty(bool enabled);
  QFont Font() const { return font_; }
  void setFontProperty(const QFont& font);
  qint16 BackStyle() const { return backStyle_; }
  void setBackStyle(qint16 style);
  qint16 BorderStyle() const { return borderStyle_; }
  void setBorderStyle(qint16 style);

  // Does what a click does, for keys handled outside the control (a switch group's arrows).
  void click() { activate(); }

 signals:
  // Tells the host that the stored property `name` changed.
  void propertyChanged(const QString& name);

 protected:
  friend class LookControlAccessible;  // its press action does what a click does

  // Takes keyboard focus (Tab or a click) and marks it with the focus outline once the
  // keyboard is in use (see FocusCue).
  explicit LookControl(QWidget* parent);

  // What a click does; pressing Space or Return on the focused control does the same, once per
  // press (the repeats of a held key are ignored, so an effect does not flip on and off).
  virtual void activate() = 0;
  // Whether paintEvent draws the focus outline.
  bool showsFocusOutline() const { return hasFocus() && focusCue_.shown(); }
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  // Called after Enabled was written; the default does nothing.
  virtual void enabledWritten(bool enabled);

  // The new-instance values: colours and styles 0, Enabled False, the ambient font.
  void initLook();
  // Reads and writes the six keys "BackColor", "ForeColor", "Enabled", "Font", "BackStyle",
  // "BorderStyle" in that order.
  void readLook(const PropertyBag& bag);
  void writeLook(PropertyBag& bag) const;

 private:
  qint32 backColor_ = 0;
  qint32 foreColor_ = 0;
  bool enabled_ = false;
  QFont font_;
  qint16 backStyle_ = 0;
  qint16 borderStyle_ = 0;
  FocusCue focusCue_;
};

}  // namespace vexa
