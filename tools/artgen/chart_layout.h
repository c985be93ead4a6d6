#pragma once

// Where things sit in the chart picture. The tests read the decoded picture
// with the same numbers.

namespace artgen::chart {

constexpr int kWidth = 343;
constexpr int kHeight = 298;
constexpr int kTypes = 15;

constexpr int kBannerHeight = 28;

// The key: four swatches, one per grade, each a cell-sized box with its
// symbol, followed by the grade's name.
constexpr int kKeyTop = 33;
constexpr int kKeyLeft[4] = {22, 102, 182, 262};

// The grid: cell (row, column) spans kCellW x kCellH pixels from
// (kGridLeft + (column - 1) * kCellW, kGridTop + (row - 1) * kCellH), lines included.
constexpr int kGridLeft = 24;
constexpr int kGridTop = 67;
constexpr int kCellW = 21;
constexpr int kCellH = 15;

constexpr int cellLeft(int column) { return kGridLeft + (column - 1) * kCellW; }
constexpr int cellTop(int row) { return kGridTop + (row - 1) * kCellH; }

}  // namespace artgen::chart
