#pragma once

// Runtime functions of the form toolkit: number formatting, the clock, the
// random generator, paths and ending the program.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/plain_text.h"

namespace toolkit {

// A number as text, with a blank in front of a number that is not negative.
std::string str(long value);

// Seconds since midnight, with their fraction.
float timer();

// Reseeds the generator; the next rnd() draws from the new sequence.
void randomize(float seed);
// The next draw r, 0 <= r < 1, uniform. Never 1.0.
float rnd();

// Tests replace the generator with scripted draws; an empty function brings
// the real one back. Whatever the source returns is kept within [0, 1).
void setRandomSource(std::function<float()> source);


// What a replacement end handler throws in tests; the event dispatcher lets
// it pass silently.
struct ProgramEnded {};

// Ends the program at once: no further handler runs, no unload event.
[[noreturn]] void endProgram();
// Tests replace what endProgram does. The replacement must not return
// (throw instead); an empty function brings the real ending back.
void setEndProgramHandler(std::function<void()> handler);

}  // namespace toolkit
