#pragma once

#include <span>

#include "toolkit/layout.h"

namespace windows {

const toolkit::FormSpec& velmoraForm();
std::span<const toolkit::ControlSpec> velmoraControls();
std::span<const toolkit::MenuSpec> velmoraMenus();

}  // namespace windows
