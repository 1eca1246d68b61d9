// A scroll bar's geometry, painting, hit test, press, drag and auto-repeat.
#include "tab/TTabScroll.h"

#include <algorithm>

#include "platform/qt/Canvas.h"
#include "tab/DrawPrimitives.h"

namespace {

// The first repeat comes on this timer step after the press.
constexpr int kRepeatDelay = 3;
constexpr int kMinThumb = 10;

// Where things lie along the bar. Needs Total > 0 and Total > Page.
struct Geometry {
  int b = 0;      // thickness; the arrow buttons are b x b
  int start = 0;  // where the track starts: the bar's start + b
  int c = 0;      // track length
  int f = 0;      // thumb length
  int g = 0;      // thumb offset from the track's start
};

Geometry Measure(const TTabScroll& bar) {
  const TRect& r = bar.Rect;
  Geometry m;
  m.b = bar.Horizontal ? r.Bottom - r.Top : r.Right - r.Left;
  const int length = bar.Horizontal ? r.Right - r.Left : r.Bottom - r.Top;
  m.start = (bar.Horizontal ? r.Left : r.Top) + m.b;
  m.c = length - 2 * m.b;
  m.f = std::max(m.c * bar.Page / bar.Total, kMinThumb);
  m.g = std::max((m.c - m.f) * bar.Position / (bar.Total - bar.Page), 0);
  if (m.f + m.g > m.c) m.g = m.c - m.f;
  return m;
}

int MouseAlong(const TTabScroll& bar) {
  return bar.Horizontal ? bar.MouseX : bar.MouseY;
}

bool MouseInside(const TTabScroll& bar) {
  const TRect& r = bar.Rect;
  return r.Left <= bar.MouseX && bar.MouseX <= r.Right && r.Top <= bar.MouseY &&
         bar.MouseY <= r.Bottom;
}

int Clamp(int position, const TTabScroll& bar) {
  return std::clamp(position, 0, bar.Total - bar.Page);
}

// How far one press or repeat of the part moves Position.
int StepOf(int part, int page) {
  const int pageStep = page >= 2 ? page - 1 : 1;
  switch (part) {
    case kScrollFirstArrow:
      return -1;
    case kScrollSecondArrow:
      return 1;
    case kScrollPageBefore:
      return -pageStep;
    case kScrollPageAfter:
      return pageStep;
    default:
      return 0;
  }
}

// A bar that takes no input holds nothing either, so a press from before it was hidden cannot
// start repeating when it is shown again.
bool Ignores(TTabScroll& bar) {
  if (bar.Active()) return false;
  bar.Hovered = 0;
  bar.Pressed = 0;
  bar.Dragging = 0;
  return true;
}

// A box given along and across the bar, drawn in canvas coordinates.
struct BarPainter {
  TCanvas& canvas;
  const TTabScroll& bar;

  void Box3D(int along, int across, int length, int thickness, int sunken) const {
    if (bar.Horizontal) {
      DrawBox3D(canvas, along, across, length, thickness, sunken, bar.Color, clGray, clWhite);
    } else {
      DrawBox3D(canvas, across, along, thickness, length, sunken, bar.Color, clGray, clWhite);
    }
  }
  void Fill(int along, int across, int length, int thickness) const {
    if (length <= 0) return;
    if (bar.Horizontal) {
      FillBox(canvas, along, across, length, thickness, clBlack);
    } else {
      FillBox(canvas, across, along, thickness, length, clBlack);
    }
  }
  // A stroke across the bar at `along`, from `from` to `to` (without the end pixel).
  void Stroke(int along, int from, int to) const {
    if (bar.Horizontal) {
      canvas.MoveTo(along, from);
      canvas.LineTo(along, to);
    } else {
      canvas.MoveTo(from, along);
      canvas.LineTo(to, along);
    }
  }
};

}  // namespace

bool TTabScroll::Active() const {
  return Visible && Total > 0 && Total > Page && Measure(*this).c > 0;
}

void TTabScroll::Paint(TCanvas& canvas) {
  if (Total == 0 || !Visible || Page >= Total) return;
  if (Position > Total - Page) Position = Total - Page;
  const Geometry m = Measure(*this);
  const int b = m.b;
  const BarPainter paint{canvas, *this};
  // Along and across the bar: its start and end, and its top or left edge.
  const int first = Horizontal ? Rect.Left : Rect.Top;
  const int last = Horizontal ? Rect.Right : Rect.Bottom;
  const int across = Horizontal ? Rect.Top : Rect.Left;
  const int farAcross = Horizontal ? Rect.Bottom : Rect.Right;

  if (Horizontal) {
    FillHatched(canvas, Rect.Left + b, Rect.Top, (Rect.Right - Rect.Left) - b + 2, b + 2);
  } else {
    FillHatched(canvas, Rect.Left, Rect.Top + b, b + 2, (Rect.Bottom - Rect.Top) - b + 2);
  }

  const int p1 = Pressed == kScrollFirstArrow ? 1 : 0;
  const int p2 = Pressed == kScrollSecondArrow ? 1 : 0;
  paint.Box3D(first, across, b, b, p1);
  paint.Box3D(last - b, farAcross - b, b, b, p2);

  // Each arrow is a stack of strokes across the bar, shortening toward its tip; a pressed
  // arrow moves down and right by one pixel with its button's face.
  canvas.Pen.Color = clBlack;
  const int n = b / 2;
  const int l = b * 3 / 4;
  for (int i = 0; i < n; ++i) {
    const int h = (n - i) / 2;
    paint.Stroke(first + l - i - (p1 ? 0 : 1), across + n + p1 - h, across + n + h + p1 + 1);
    paint.Stroke(last + i + p2 - l + 1, across + n + p2 - h, across + n + h + p2 + 1);
  }

  // A held page area: black from the first arrow's edge to the thumb, or from the thumb's end
  // to the second arrow, across the bar's whole thickness with its edge.
  const int thumb = m.start + m.g - 1;
  if (Pressed == kScrollPageBefore) paint.Fill(m.start + 1, across, thumb - m.start - 1, b + 1);
  if (Pressed == kScrollPageAfter) {
    const int from = thumb + m.f + 1;
    paint.Fill(from, across, last - b - from, b + 1);
  }

  paint.Box3D(thumb, across, m.f, b, 0);
}

int TTabScroll::MouseMove() {
  if (Ignores(*this)) return 0;
  const Geometry m = Measure(*this);
  if (Dragging) {
    const int d = MouseAlong(*this) - m.start;
    const int e = (Horizontal ? GrabX : GrabY) - m.start;
    const int old = Position;
    Position = Clamp(Total * (d - e) / m.c + GrabPosition, *this);
    return Position != old ? kScrollMoved : 0;
  }

  const int old = Hovered;
  Hovered = 0;
  if (MouseInside(*this)) {
    const int g0 = MouseAlong(*this) - m.start;
    if (g0 < 0) {
      Hovered = kScrollFirstArrow;
    } else if (g0 >= m.c) {
      Hovered = kScrollSecondArrow;
    } else if (g0 < m.g) {
      Hovered = kScrollPageBefore;
    } else if (g0 >= m.g + m.f) {
      Hovered = kScrollPageAfter;
    } else {
      Hovered = kScrollThumb;
    }
    return Hovered != old ? kScrollRedraw : 0;
  }
  if (Pressed) {
    Pressed = 0;
    return kScrollRedraw;
  }
  return 0;
}

int TTabScroll::MouseDown() {
  if (Ignores(*this) || !Hovered) return 0;
  Pressed = Hovered;
  PressTick = TickCount;
  const int old = Position;
  Position = Clamp(Position + StepOf(Pressed, Page), *this);
  if (Pressed == kScrollThumb) {
    Dragging = 1;
    GrabX = MouseX;
    GrabY = MouseY;
    GrabPosition = Position;
  }
  return kScrollTookMouse | (Position != old ? kScrollMoved : kScrollRedraw);
}

int TTabScroll::MouseUp() {
  if (Ignores(*this)) return 0;
  if (Dragging || Pressed) {
    // The end of a drag lets go of the thumb as well, so the press lives only until the
    // release.
    Dragging = 0;
    Pressed = 0;
    return kScrollTookMouse | kScrollRedraw;
  }
  return Hovered ? kScrollTookMouse : 0;
}

int TTabScroll::Timer() {
  if (Ignores(*this)) return 0;
  ++TickCount;
  if (!Pressed || TickCount - PressTick < kRepeatDelay) return 0;
  if (Pressed == kScrollPageBefore || Pressed == kScrollPageAfter) {
    MouseMove();
    if (Hovered == kScrollThumb) {
      Pressed = 0;
      return kScrollRedraw;
    }
  }
  const int old = Position;
  Position = Clamp(Position + StepOf(Pressed, Page), *this);
  return Position != old ? kScrollMoved : 0;
}
