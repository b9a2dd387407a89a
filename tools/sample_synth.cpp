/*
 * Computes instrument samples as floating-point waves, and measures the level of 16-bit audio.
 * Each generator sizes its wave with SampleCount, shapes it with an envelope and TailFade, and
 * hands it to Finish, where it becomes 8-bit. Levels inside a generator are therefore only
 * relative, as Finish scales the loudest point to kPeak. MeasureLevels works apart from the
 * generators.
 */
#include "tools/sample_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPeak = 112;  // leaves headroom below 127

// Scales to the peak, zeroes the first word and pads to an even length.
std::vector<int8_t> Finish(std::vector<double> wave) {
  // A silent wave has a peak of 0 and is written as zeros rather than divided by it. The first
  // word is added in front of the wave, so 3 values make 5 bytes, padded to 6.
  double peak = 0;
  for (double v : wave) peak = std::max(peak, std::abs(v));
  std::vector<int8_t> out;
  out.reserve(wave.size() + 3);
  out.push_back(0);
  out.push_back(0);
  for (double v : wave) out.push_back(static_cast<int8_t>(std::lround(peak > 0 ? v / peak * kPeak : 0)));
  if (out.size() % 2) out.push_back(0);
  return out;
}

size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kC2SampleRate); }

// The amplitude of harmonic k of a waveform, 0 where it has none.
double Harmonic(Waveform waveform, int k) {
  switch (waveform) {
    case Waveform::Sine: return k == 1 ? 1 : 0;
    case Waveform::Square: return k % 2 ? 1.0 / k : 0;
    // The sign alternates over the odd harmonics: 1, -1/9, 1/25.
    case Waveform::Triangle: return k % 2 ? ((k / 2) % 2 ? -1.0 : 1.0) / (k * k) : 0;
    case Waveform::Saw: return 1.0 / k;
  }
  return 0;
}

// Fades the last 30 ms out, so that a sample never ends on a click.
double TailFade(size_t i, size_t count) {
  size_t fade = SampleCount(0.03);
  // The fade spans 248 values, and the last one is scaled by 1/248.
  return count - i < fade ? double(count - i) / double(fade) : 1.0;
}

// The fixed start makes a drum come out the same on every run. The top 24 bits of the state map to
// the range from -1 to just under 1.
struct Noise {
  uint32_t state = 0x2545f491;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1 << 23) - 1.0;
  }
};

}  // namespace

std::vector<int8_t> Tone(double hz, const ToneShape& shape) {
  size_t count = SampleCount(shape.seconds);
  std::vector<double> wave(count);
  const double twoPi = 2 * std::numbers::pi;
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / kC2SampleRate;
    // With an attack of 0 the first branch is not taken, so nothing is divided by zero.
    double level = t < shape.attack
                       ? t / shape.attack
                       : shape.sustain + (1 - shape.sustain) * std::exp(-(t - shape.attack) / shape.decay);
    double v = 0;
    for (int voice = 0; voice < (shape.detune > 0 ? 2 : 1); ++voice) {
      double f = hz * (voice ? 1 + shape.detune : 1);
      // The pitch must be above 0, or this loop would not end. At 261.63 Hz with a limit of 3000,
      // it stops after harmonic 11, at about 2878 Hz.
      for (int k = 1; k * f < shape.highestHarmonicHz; ++k) {
        double a = Harmonic(shape.waveform, k);
        if (a != 0) v += a * std::exp(-t * (k - 1) * shape.brightness) * std::sin(twoPi * k * f * t);
      }
    }
    wave[i] = v * level * TailFade(i, count);
  }
  return Finish(std::move(wave));
}

std::vector<int8_t> KickDrum() {
  size_t count = SampleCount(0.3);
  std::vector<double> wave(count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / kC2SampleRate;
    double f = 45 + 110 * std::exp(-t / 0.03);  // the pitch falls fast, which makes the thump
    // The phase is summed step by step because the frequency changes, from 155 Hz towards 45;
    // multiplying the current frequency by t would give the wrong pitch.
    phase += 2 * std::numbers::pi * f / kC2SampleRate;
    wave[i] = std::sin(phase) * std::exp(-t / 0.12) * TailFade(i, count);
  }
  return Finish(std::move(wave));
}

std::vector<int8_t> SnareDrum() {
  size_t count = SampleCount(0.22);
  std::vector<double> wave(count);
  Noise noise;
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / kC2SampleRate;
    // The body dies away faster than the noise, so the sound ends as hiss.
    double body = std::sin(2 * std::numbers::pi * 185 * t) * std::exp(-t / 0.04);
    wave[i] = (0.6 * body + noise.Next() * std::exp(-t / 0.07)) * TailFade(i, count);
  }
  return Finish(std::move(wave));
}

std::vector<int8_t> HiHat() {
  size_t count = SampleCount(0.09);
  std::vector<double> wave(count);
  Noise noise;
  double previous = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / kC2SampleRate;
    double n = noise.Next();
    wave[i] = (n - previous) * std::exp(-t / 0.025) * TailFade(i, count);  // the difference keeps the hiss
    previous = n;
  }
  return Finish(std::move(wave));
}

Levels MeasureLevels(const int16_t* samples, size_t count) {
  Levels levels;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    double v = samples[i] / 32768.0;
    levels.peak = std::max(levels.peak, std::abs(v));
    sum += v * v;
    levels.clipped += samples[i] == 32767 || samples[i] == -32768;
  }
  // No samples give an RMS of 0 instead of 0/0.
  levels.rms = count ? std::sqrt(sum / double(count)) : 0;
  return levels;
}
