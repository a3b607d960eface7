// Console, fatal errors, the clock, the float random source and number helpers.
#pragma once

#include <cstdint>
#include <functional>

#include "host/String.h"

// One line to standard output.
void Print(const String& line);

// Fatal error: "Brasco Runtime Error : " + message and a call-stack listing on
// the console (standard output, after every line printed before), then exit
// status -1. An empty message ends the program quietly with status 0 (the
// quit path).
[[noreturn]] void Error(const String& message);

// Milliseconds since the host started.
int Millisecs();

// The host's float random source: a 32-bit LCG, advanced before it is read.
float Rnd();
float Rnd(float range);
float Rnd(float low, float high);

constexpr float D2R = 0.017453292f;
constexpr float R2D = 57.29578f;

// Sine and cosine of degrees; the product is formed in double precision.
float Sin(float degrees);
float Cos(float degrees);
// Arc tangent of y / x in degrees, rounded to a float.
float ATan2(float y, float x);

// 32-bit wrapping integer arithmetic without undefined behaviour.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Float to Int, truncated toward zero; values outside the 32-bit range (and
// NaN) give -2147483648 rather than undefined behaviour.
int32_t FloatToInt(double value);

namespace host {

// Seeds the float source (start-up seeds it with 1234).
void SeedRnd(uint32_t seed);
uint32_t RndState();

// Tests replace the clock to make clock-seeded routines reproducible;
// a negative value restores the real clock.
void SetFakeMillisecs(int ms);

// Replaces the fatal exit for fuzz targets and in-process tests; the hook
// must not return (it throws). Passing nullptr restores the real exit.
using FatalHook = std::function<void(const String& message)>;
void SetFatalHook(FatalHook hook);

// Ends the process now with the given status after running the exit hook
// and flushing the console. Every way the host ends the program comes here:
// Escape and the menu's exit (an empty fatal error), the window closing and
// fatal errors.
[[noreturn]] void Exit(int status);

// What Exit does first, once: the host closes its devices here. Passing
// nullptr removes it.
void SetExitHook(std::function<void()> hook);

}  // namespace host
