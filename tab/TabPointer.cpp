// The mouse pointer put where a graph view asks, in the control's client pixels.
#include <QCursor>

#include "tab/TTab.h"

void TTab::WarpPointer(int x, int y) {
  QCursor::setPos(mapToGlobal(QPoint(x, y)));
}
