#pragma once
// Instrument samples made from nothing but arithmetic: band-limited square, triangle and
// saw tones with a plucked envelope, and noise drums. Every sample is signed 8-bit at the
// rate a ProTracker C-2 plays back, starts with the two zero bytes of a sample that does
// not loop, and has an even length.

#include <cstddef>
#include <cstdint>
#include <vector>

// The playback rate of a sample on C-2 (period 428 on a PAL Amiga).
inline constexpr double kC2SampleRate = 3546895.0 / 428;

enum class Waveform { Sine, Square, Triangle, Saw };

struct ToneShape {
  Waveform waveform = Waveform::Square;
  double seconds = 1.0;     // the sample's length
  double attack = 0.005;    // rise time, seconds
  double decay = 0.4;       // time constant of the fall after the attack, seconds
  double sustain = 0.0;     // the level the fall tends to, 0 to 1
  double brightness = 0.0;  // how much faster the upper harmonics die away
  double detune = 0.0;      // a second voice this fraction sharp, for warmth
  double highestHarmonicHz = 3200;
};

// A tone whose fundamental is `hz` when played on C-2.
std::vector<int8_t> Tone(double hz, const ToneShape& shape);

std::vector<int8_t> KickDrum();
std::vector<int8_t> SnareDrum();
std::vector<int8_t> HiHat();

// Peak and RMS of signed 16-bit samples, as fractions of full scale.
struct Levels {
  double peak = 0, rms = 0;
  long clipped = 0;  // samples at full scale
};
Levels MeasureLevels(const int16_t* samples, size_t count);
