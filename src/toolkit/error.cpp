#include "toolkit/error.h"

#include <utility>

namespace toolkit {

Error::Error(int number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

}  // namespace toolkit
