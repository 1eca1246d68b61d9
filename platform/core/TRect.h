#pragma once
// Points and rectangles in client pixels, as the control code keeps them. A rectangle runs from
// (Left, Top) to (Right, Bottom); whether its right and bottom edges belong to it is said where
// it is used.

struct TPoint {
  int X = 0;
  int Y = 0;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};
