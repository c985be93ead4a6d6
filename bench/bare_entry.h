#pragma once

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <array>

#include "bare_window.h"

// The floor of showing an entry. Plain Qt doing the same visible work as the
// main window: the same menu bar and client size, the list of the 151 names
// where List1 is, and for the chosen row the same JPEG decoded and drawn in a
// box of the picture box's size and the same nine captions set in plain
// labels of the same size and font. Choosing a row of list() shows it.
class BareEntryWindow final : public QMainWindow {
 public:
  BareEntryWindow();
  QListWidget& list() { return *list_; }

 private:
  static constexpr int kCaptions = 9;
  void showEntry(int row);

  QListWidget* list_;
  PixmapWidget* picture_;
  std::array<QLabel*, kCaptions> labels_{};
};
