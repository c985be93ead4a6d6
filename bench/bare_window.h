#pragma once

#include <QMainWindow>
#include <memory>

// The floor window: a QMainWindow with a nine-item menu bar and one list of
// 151 items, nothing else.
std::unique_ptr<QMainWindow> makeBareWindow();
