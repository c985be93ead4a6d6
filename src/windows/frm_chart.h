#pragma once

// The chart window: how well each element type does against each other,
// with the legend of the fifteen numbered types and the key.

#include "toolkit/form.h"

class FRMChart : public toolkit::Form {
 public:
  FRMChart();

  toolkit::PictureBox& Picture1;
  toolkit::Label& Label4;
  toolkit::Label& Label3;
  toolkit::Label& Label2;
  toolkit::Label& Label1;
};
