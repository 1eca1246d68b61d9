/*
 * Paints a row of panels itself, without child widgets. The setters only change the stored panels
 * or the colour and ask for a repaint; paintEvent then finds each panel's place by adding up the
 * widths before it, so no position has to be kept up to date.
 */
#include "platform/qt/TStatusBar.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/qt/Colors.h"
#include "platform/qt/ControlKind.h"

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  DeclareControlKind(this, ControlKind::StatusBar);
}

void TStatusBar::AddPanel(int width, Qt::Alignment alignment, const QString& text) {
  panels_.push_back(Panel{width, alignment, text});
  update();
}

void TStatusBar::SetPanelText(int panel, const QString& text) {
  if (panel < 0 || panel >= PanelCount()) return;
  Panel& target = panels_[static_cast<size_t>(panel)];
  // An unchanged text costs no repaint, so a caller may write the same text repeatedly.
  if (target.text == text) return;
  target.text = text;
  update();
}

QString TStatusBar::PanelText(int panel) const {
  if (panel < 0 || panel >= PanelCount()) return QString();
  return panels_[static_cast<size_t>(panel)].text;
}

int TStatusBar::PanelWidth(int panel) const {
  if (panel < 0 || panel >= PanelCount()) return 0;
  return panels_[static_cast<size_t>(panel)].width;
}

void TStatusBar::SetColor(TColor color) {
  color_ = color;
  update();
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(color_));
  int x = 0;
  for (const Panel& panel : panels_) {
    // Two pixels are left as a gap before the next panel: a panel of width 100 gets a frame 98
    // wide and, after the margins below, 92 for its text.
    const QRect box(x, 0, panel.width - 2, height());
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = box;
    option.lineWidth = 1;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    const QRect textBox = box.adjusted(3, 0, -3, 0);
    const QString shown =
        painter.fontMetrics().elidedText(panel.text, Qt::ElideRight, textBox.width());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textBox, static_cast<int>(panel.alignment | Qt::AlignVCenter), shown);
    x += panel.width;
  }
}
