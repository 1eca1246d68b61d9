/*
 * Paints each symbol from fixed coordinates into a fresh transparent pixmap and returns it by
 * value, so calls share nothing but one constant outline colour. DrawGlyph chooses the shapes by
 * enumerator; undo and redo build on two helpers that hold the left-pointing form and mirror it
 * for the right. Shapes painted later cover earlier ones, so the order of the draw calls is part
 * of each picture. QPixmap needs a running QGuiApplication, so the drawing functions can be called
 * only once that exists.
 */
#include <QPainter>
#include <QPainterPath>

#include "mainwindow/MainLayoutParts.h"

// The glyphs of the tool and player buttons and the program's icon, drawn for this program in
// 16 x 16 (the icon in 32 x 32) on a transparent ground.
namespace {

const QColor kInk(40, 40, 40);

QPainterPath ArcArrow(bool toLeft) {
  // A three-quarter turn ending in an arrow head; mirrored for redo.
  QPainterPath path;
  path.moveTo(12, 12);
  path.cubicTo(15, 7, 11, 3, 7, 4);
  path.lineTo(5, 4);
  if (!toLeft) {
    // Maps x to 16 - x and keeps y, so the shaft's end at (5, 4) moves to (11, 4). ArrowHead
    // mirrors its points the same way, the tip from (2, 4) to (14, 4); if only one of them
    // changed, head and shaft would come apart.
    QTransform mirror(-1, 0, 0, 1, 16, 0);
    return mirror.map(path);
  }
  return path;
}

QPolygonF ArrowHead(bool toLeft) {
  QPolygonF head{QPointF(2, 4), QPointF(6, 0.5), QPointF(6, 7.5)};
  if (!toLeft) {
    for (QPointF& p : head) p.setX(16 - p.x());
  }
  return head;
}

}  // namespace

QPixmap DrawGlyph(Glyph glyph) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Outline pen for the cases that set none of their own. With antialiasing a 1 pixel line at x =
  // 1.5 fills exactly the column from 1 to 2, whereas on a whole number it would blur over two
  // columns.
  p.setPen(QPen(kInk, 1));
  switch (glyph) {
    case Glyph::New: {
      const QPolygonF sheet{QPointF(3.5, 1.5), QPointF(10, 1.5), QPointF(12.5, 4),
                            QPointF(12.5, 14.5), QPointF(3.5, 14.5)};
      p.setBrush(Qt::white);
      p.drawPolygon(sheet);
      p.drawPolyline(QPolygonF{QPointF(10, 1.5), QPointF(10, 4), QPointF(12.5, 4)});
      p.setPen(QPen(QColor(230, 170, 0), 1.5));
      p.drawLine(QPointF(12, 10), QPointF(15, 10));
      p.drawLine(QPointF(13.5, 8.5), QPointF(13.5, 11.5));
      break;
    }
    case Glyph::Open: {
      p.setBrush(QColor(235, 200, 90));
      p.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                              QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
      p.setBrush(QColor(250, 225, 130));
      p.drawPolygon(QPolygonF{QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5),
                              QPointF(1.5, 13.5)});
      break;
    }
    case Glyph::Save: {
      p.setBrush(QColor(60, 90, 170));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4, 9.5, 8, 5));
      break;
    }
    case Glyph::Print: {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(170, 170, 170));
      // The grey body spans y 6.5 to 12.5 and the lower sheet begins at 10.5, so the sheet has to
      // be painted after the body to stay visible.
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      p.setPen(QPen(QColor(0, 160, 0), 1));
      p.drawPoint(QPointF(12.5, 8.5));
      break;
    }
    case Glyph::Undo:
    case Glyph::Redo: {
      const bool left = glyph == Glyph::Undo;
      p.setPen(QPen(QColor(30, 60, 150), 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(ArcArrow(left));
      // The head is filled without an outline, as the shaft's 2 pixel pen would widen it and blunt
      // the tip.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 60, 150));
      p.drawPolygon(ArrowHead(left));
      break;
    }
    case Glyph::Record:
      p.setBrush(QColor(210, 20, 20));
      p.drawEllipse(QRectF(3, 3, 10, 10));
      break;
    case Glyph::Play:
      p.setBrush(QColor(20, 150, 40));
      p.drawPolygon(QPolygonF{QPointF(4, 2.5), QPointF(13, 8), QPointF(4, 13.5)});
      break;
    case Glyph::Pause:
      p.setBrush(QColor(60, 60, 60));
      p.drawRect(QRectF(4, 3, 3, 10));
      p.drawRect(QRectF(9, 3, 3, 10));
      break;
    case Glyph::Stop:
      p.setBrush(QColor(60, 60, 60));
      p.drawRect(QRectF(3.5, 3.5, 9, 9));
      break;
  }
  return pixmap;
}

// A spark over a coil: the ignition unit the program sets up.
QPixmap DrawProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 40, 110), 2));
  p.setBrush(QColor(40, 90, 200));
  // The 2 pixel pen reaches 1 pixel beyond the circle, to 1 and 31, and so stays inside the
  // pixmap.
  p.drawEllipse(QRectF(2, 2, 28, 28));
  p.setPen(QPen(QColor(120, 70, 0), 1));
  p.setBrush(QColor(255, 210, 0));
  p.drawPolygon(QPolygonF{QPointF(18, 4), QPointF(9, 18), QPointF(15, 18), QPointF(12, 28),
                          QPointF(23, 13), QPointF(17, 13), QPointF(21, 4)});
  return pixmap;
}
