#pragma once
// The sizes of the curve control's tables: a sheet is a grid of at most 50 columns (X points)
// and 30 rows (Y points); its cells are kept column + 50 x row.

constexpr int kMaxCols = 50;
constexpr int kMaxRows = 30;
constexpr int kMaxCells = kMaxCols * kMaxRows;
constexpr int kMaxSheets = 8;
