#pragma once
// What a recording canvas holds, picked out by what a test looks for.
#include <string>
#include <vector>

#include "platform/qt/RecordingCanvas.h"

// The texts written with exactly these characters, in order.
inline std::vector<TCanvasCall> TextsOf(const TRecordingCanvas& canvas, const std::string& text) {
  std::vector<TCanvasCall> found;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut))
    if (call.Text == text) found.push_back(call);
  return found;
}

// The rectangles from (x1, y1) to (x2, y2), in order.
inline std::vector<TCanvasCall> RectanglesAt(const TRecordingCanvas& canvas, int x1, int y1, int x2,
                                             int y2) {
  std::vector<TCanvasCall> found;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Rectangle))
    if (call.Points[0].X == x1 && call.Points[0].Y == y1 && call.Points[1].X == x2 &&
        call.Points[1].Y == y2)
      found.push_back(call);
  return found;
}
