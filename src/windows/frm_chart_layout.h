#pragma once

#include <span>
#include <string>

#include "toolkit/layout.h"

namespace windows {

const toolkit::FormSpec& chartForm();
std::span<const toolkit::ControlSpec> chartControls();

// "Chart Key - …  Example - Type 3, <name>, does Great against Type 2, <name>."
const std::string& chartKeyText();

}  // namespace windows
