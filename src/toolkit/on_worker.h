#pragma once

// Work handed to a thread of its own, its result collected later; where no
// thread is to be had, the work is done at once. No Qt: the audio device
// uses it too.

#include <future>
#include <system_error>
#include <utility>

namespace toolkit {

template <typename Work>
auto startOnWorker(Work work) -> std::future<decltype(work())> {
  try {
    return std::async(std::launch::async, std::move(work));
  } catch (const std::system_error&) {
    std::promise<decltype(work())> now;
    now.set_value(work());
    return now.get_future();
  }
}

}  // namespace toolkit
