// The widget side of the curve control: construction, the screen copy and the platform hooks.
#include <QCoreApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusTipEvent>
#include <QToolTip>

#include "platform/qt/Hint.h"
#include "platform/qt/QtCanvas.h"
#include "tab/TTab.h"

namespace {

int OwnerDpi(const QWidget* owner) {
  return owner ? owner->logicalDpiY() : 96;
}

}  // namespace

TTab::TTab(int width, int height, int style, QWidget* owner, int pixelsPerInch)
    : QWidget(owner),
      TTabModel(width, height, style, pixelsPerInch > 0 ? pixelsPerInch : OwnerDpi(owner)) {
  // Qt then skips erasing the background, so PaintTo has to cover the whole exposed area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Mouse moves arrive even with no button held.
  setMouseTracking(true);
  // The control shows its own menu from the right-button press; Qt adds none.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setGeometry(0, 0, Width, Height);
  TabStopChanged();
  PopupMenu = new QMenu(this);
}

TTab::~TTab() {
  // Deleting the menu takes it off this widget's child list, so QWidget's destructor does not
  // delete it again.
  delete PopupMenu;
  PopupMenu = nullptr;
}

void TTab::Paint() {
  // Only schedules a repaint; Qt merges several calls into one paintEvent.
  update();
}

void TTab::TakeFocus() {
  if (!hasFocus() && isVisible() && isEnabled()) setFocus(Qt::MouseFocusReason);
}

void TTab::ApplyCursor(Qt::CursorShape shape) {
  setCursor(shape);
}

void TTab::HintChanged() {
  const HintParts parts = SplitHint(QString::fromStdString(Hint));
  const QString tip = ShowHint ? parts.shortPart : QString();
  if (tip != toolTip()) {
    // A tip already on screen would keep showing the old text.
    if (QToolTip::isVisible()) QToolTip::hideText();
    setToolTip(tip);
  }
  // The long part goes to the window's status line.
  if (parts.longPart != statusTip()) {
    setStatusTip(parts.longPart);
    // sendEvent returns after delivery, so the event can live on the stack.
    QStatusTipEvent statusTipEvent(parts.longPart);
    QCoreApplication::sendEvent(this, &statusTipEvent);
  }
}

void TTab::TabStopChanged() {
  // Without TabStop a click still gives focus; only the Tab key passes the control by.
  setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TTab::ShowPopupMenu(int x, int y) {
  // The menu is rebuilt at each opening, and popup returns without waiting for a choice.
  BuildPopupMenu();
  PopupMenu->popup(mapToGlobal(QPoint(x, y)));
}

void TTab::paintEvent(QPaintEvent*) {
  TQtCanvas screen(static_cast<QPaintDevice*>(this));
  screen.PixelsPerInch = PixelsPerInch;
  PaintTo(screen);
}

void TTab::resizeEvent(QResizeEvent* event) {
  // The model takes the new size before the paint that follows.
  ControlResized(event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}
