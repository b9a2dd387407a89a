// Makes the program's two music modules: "atomix.mod", lively, for the menu, and
// "circ.mod", calmer, for the demonstrations. Every instrument is synthesised here.
//
//   make_music <output folder>
//
// A tune is a list of sections of four bars; each bar has a chord, and each section gives
// a melody, a bass figure, an arpeggio figure and a drum figure, one character (or one
// note) per row. A section becomes one pattern and the order list plays them in turn; the
// last section leads back into the first, so the tune loops without a seam.

#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/mod_writer.h"
#include "tools/sample_synth.h"

namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBars = kModRows / kStepsPerBar;
// Channels: the bass left, the melody right, the drums right, the arpeggio left.
constexpr int kBassChannel = 0, kLeadChannel = 1, kDrumChannel = 2, kArpChannel = 3;

// A sample slot and the MIDI note it sounds on C-2.
struct Instrument {
  int slot;
  int midiOnC2;
};

struct Section {
  std::array<const char*, kBars> chords;
  std::array<const char*, kBars> melody;  // 16 notes a bar: "A4", "G#5", or "--" for none
  const char* bass;                       // 16 steps: chord tones 1 3 5 7 8, or '.'
  const char* arp;
  const char* drums;  // k kick, s snare, h hi-hat, '.'
};

struct Tune {
  const char* title;
  uint8_t speed;  // ticks a row, at 125 ticks of 50 Hz... the default tempo
  Instrument bass, lead, arp, kick, snare, hat;
  std::vector<Section> sections;
};

int PitchClass(char letter) {
  static const int classes[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (letter < 'A' || letter > 'G') throw std::runtime_error("bad note letter");
  return classes[letter - 'A'];
}

// "G#4" → 68.
int MidiNote(const std::string& name) {
  int pc = PitchClass(name.at(0));
  size_t at = 1;
  if (name.at(at) == '#') ++pc, ++at;
  return 12 * (std::stoi(name.substr(at)) + 1) + pc;
}

struct Chord {
  int root;  // pitch class
  bool minor;
};

Chord ParseChord(const std::string& name) {
  Chord chord{PitchClass(name.at(0)), false};
  size_t at = 1;
  if (at < name.size() && name[at] == '#') chord.root = (chord.root + 1) % 12, ++at;
  chord.minor = at < name.size() && name[at] == 'm';
  return chord;
}

int ChordTone(const Chord& chord, char degree) {
  switch (degree) {
    case '1': return 0;
    case '3': return chord.minor ? 3 : 4;
    case '5': return 7;
    case '7': return 10;
    case '8': return 12;
  }
  throw std::runtime_error("bad chord degree");
}

ModCell Note(const Instrument& instrument, int midi) {
  int note = midi - (instrument.midiOnC2 - 12);
  while (note < 0) note += 12;
  while (note >= kModNotes) note -= 12;
  return ModCell{static_cast<uint8_t>(instrument.slot), NotePeriod(note), 0, 0};
}

std::vector<std::string> Tokens(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  if (tokens.size() != kStepsPerBar) throw std::runtime_error(std::string("a bar needs 16 steps: ") + text);
  return tokens;
}

void CheckFigure(const char* figure) {
  if (std::string(figure).size() != kStepsPerBar)
    throw std::runtime_error(std::string("a figure needs 16 steps: ") + figure);
}

ModPattern MakePattern(const Tune& tune, const Section& section) {
  ModPattern pattern;
  CheckFigure(section.bass), CheckFigure(section.arp), CheckFigure(section.drums);
  for (size_t bar = 0; bar < kBars; ++bar) {
    Chord chord = ParseChord(section.chords[bar]);
    std::vector<std::string> melody = Tokens(section.melody[bar]);
    int bassRoot = 36 + chord.root;            // C2 to B2
    int arpRoot = 57 + (chord.root + 3) % 12;  // A3 to G#4
    for (size_t step = 0; step < kStepsPerBar; ++step) {
      auto& row = pattern.rows[bar * kStepsPerBar + step];
      if (melody[step] != "--") row[kLeadChannel] = Note(tune.lead, MidiNote(melody[step]));
      if (char d = section.bass[step]; d != '.')
        row[kBassChannel] = Note(tune.bass, bassRoot + ChordTone(chord, d));
      if (char d = section.arp[step]; d != '.')
        row[kArpChannel] = Note(tune.arp, arpRoot + ChordTone(chord, d));
      switch (section.drums[step]) {
        case 'k': row[kDrumChannel] = Note(tune.kick, tune.kick.midiOnC2); break;
        case 's': row[kDrumChannel] = Note(tune.snare, tune.snare.midiOnC2); break;
        case 'h': row[kDrumChannel] = Note(tune.hat, tune.hat.midiOnC2); break;
        case '.': break;
        default: throw std::runtime_error("bad drum");
      }
    }
  }
  return pattern;
}

ModSample Sample(const char* name, std::vector<int8_t> data, uint8_t volume) {
  ModSample sample;
  sample.name = name;
  sample.data = std::move(data);
  sample.volume = volume;
  return sample;  // repeat start 0, repeat length 1: it does not loop
}

ModModule MakeModule(const Tune& tune, std::array<ModSample, kModSampleSlots> samples) {
  ModModule module;
  module.title = tune.title;
  module.samples = std::move(samples);
  for (const Section& section : tune.sections) {
    module.order.push_back(static_cast<uint8_t>(module.patterns.size()));
    module.patterns.push_back(MakePattern(tune, section));
  }
  ModCell& first = module.patterns[module.order[0]].rows[0][kLeadChannel];
  first.effect = kEffectSetSpeed;
  first.parameter = tune.speed;
  return module;
}

// Midi notes the instruments sound on C-2.
constexpr int kC3 = 48, kC4 = 60;

ModModule Atomix() {
  std::array<ModSample, kModSampleSlots> samples;
  ToneShape bass{Waveform::Saw, 0.9, 0.003, 0.28, 0.0, 1.6, 0.0, 2400};
  ToneShape lead{Waveform::Square, 1.3, 0.006, 0.45, 0.25, 0.6, 0.004, 3300};
  ToneShape arp{Waveform::Triangle, 0.45, 0.002, 0.12, 0.0, 0.0, 0.0, 3000};
  samples[0] = Sample("saw bass", Tone(130.81, bass), 50);
  samples[1] = Sample("square lead", Tone(261.63, lead), 40);
  samples[2] = Sample("triangle arp", Tone(261.63, arp), 26);
  samples[3] = Sample("kick", KickDrum(), 58);
  samples[4] = Sample("snare", SnareDrum(), 36);
  samples[5] = Sample("hi-hat", HiHat(), 18);
  Tune tune{"atomix", 6, {1, kC3}, {2, kC4}, {3, kC4}, {4, kC4}, {5, kC4}, {6, kC4}, {}};
  const char* rest = "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --";
  const char* drive = "1.8.1.8.1.8.1.8.";
  const char* skip = "1..1..8.1..1.5.8";
  const char* sparkle = "1358135813581358";
  const char* ripple = "1.3.5.8.5.3.1.3.";
  const char* beat = "k.h.s.h.k.khs.h.";
  // One section to a few lines: its chords, its melody one bar a line, then bass, arpeggio and drums.
  // clang-format off
  tune.sections = {
      // Intro: the groove alone.
      {{"Am", "F", "C", "G"}, {rest, rest, rest, rest}, drive, ripple, "k.h.k.h.k.h.k.h."},
      // The theme.
      {{"Am", "F", "C", "G"},
       {"A4 -- C5 -- E5 -- A5 -- G5 -- E5 -- -- -- C5 --",
        "F5 -- -- -- E5 -- C5 -- A4 -- -- -- C5 -- -- --",
        "G4 -- C5 -- E5 -- G5 -- -- -- E5 -- G5 -- A5 --",
        "G5 -- -- -- F5 -- E5 -- D5 -- -- -- B4 -- -- --"},
       drive, sparkle, beat},
      // Its answer.
      {{"Am", "F", "C", "G"},
       {"C5 -- B4 -- A4 -- -- -- E5 -- -- -- A5 -- G5 --",
        "A5 -- -- -- G5 -- F5 -- E5 -- F5 -- -- -- A4 --",
        "G4 -- -- -- C5 -- D5 -- E5 -- -- -- G5 -- E5 --",
        "D5 -- -- -- -- -- -- -- B4 -- C5 -- D5 -- -- --"},
       skip, sparkle, beat},
      // The middle part, turning towards E.
      {{"Dm", "G", "C", "E"},
       {"F5 -- -- -- E5 -- D5 -- -- -- A4 -- D5 -- F5 --",
        "G5 -- -- -- F5 -- D5 -- -- -- B4 -- D5 -- G5 --",
        "E5 -- -- -- D5 -- C5 -- -- -- G4 -- C5 -- E5 --",
        "B4 -- -- -- G#4 -- B4 -- E5 -- -- -- D5 -- B4 --"},
       skip, ripple, beat},
      {{"F", "G", "Em", "Am"},
       {"A5 -- G5 -- F5 -- -- -- C5 -- -- -- F5 -- A5 --",
        "G5 -- F5 -- D5 -- -- -- B4 -- -- -- D5 -- G5 --",
        "E5 -- -- -- B4 -- -- -- G4 -- -- -- B4 -- E5 --",
        "A5 -- -- -- -- -- -- -- E5 -- -- -- C5 -- -- --"},
       drive, sparkle, beat},
      // The theme once more.
      {{"Am", "F", "C", "G"},
       {"A4 -- C5 -- E5 -- A5 -- G5 -- E5 -- -- -- C5 --",
        "F5 -- -- -- E5 -- C5 -- A4 -- -- -- C5 -- -- --",
        "G4 -- C5 -- E5 -- G5 -- -- -- E5 -- G5 -- A5 --",
        "G5 -- -- -- F5 -- E5 -- D5 -- -- -- B4 -- -- --"},
       skip, sparkle, beat},
      // A breather: long notes over a lighter beat.
      {{"Am", "F", "C", "G"},
       {"A5 -- -- -- -- -- -- -- E5 -- -- -- -- -- -- --",
        "F5 -- -- -- -- -- -- -- C5 -- -- -- A4 -- -- --",
        "G5 -- -- -- -- -- -- -- E5 -- -- -- C5 -- -- --",
        "D5 -- -- -- -- -- -- -- B4 -- -- -- G4 -- -- --"},
       "1.......5.......", ripple, "k...h...s...h..."},
      // The turnaround that leads back to the top.
      {{"F", "G", "E", "E"},
       {"A4 -- C5 -- F5 -- A5 -- G5 -- F5 -- E5 -- D5 --",
        "D5 -- G5 -- B4 -- D5 -- F5 -- E5 -- D5 -- B4 --",
        "G#4 -- B4 -- E5 -- G#5 -- -- -- B4 -- E5 -- -- --",
        "E5 -- -- -- D5 -- -- -- B4 -- -- -- G#4 -- -- --"},
       drive, ripple, "k.h.s.h.k.h.s.ss"},
  };
  // clang-format on
  return MakeModule(tune, std::move(samples));
}

ModModule Circ() {
  std::array<ModSample, kModSampleSlots> samples;
  ToneShape bass{Waveform::Triangle, 1.6, 0.01, 0.6, 0.1, 0.8, 0.0, 1500};
  ToneShape lead{Waveform::Sine, 2.0, 0.03, 0.9, 0.3, 0.0, 0.003, 3000};
  ToneShape arp{Waveform::Square, 0.8, 0.004, 0.22, 0.0, 2.2, 0.0, 2600};
  samples[0] = Sample("soft bass", Tone(130.81, bass), 54);
  samples[1] = Sample("flute", Tone(261.63, lead), 44);
  samples[2] = Sample("soft pluck", Tone(261.63, arp), 24);
  samples[3] = Sample("kick", KickDrum(), 40);
  samples[4] = Sample("snare", SnareDrum(), 18);
  samples[5] = Sample("hi-hat", HiHat(), 12);
  Tune tune{"circ", 8, {1, kC3}, {2, kC4}, {3, kC4}, {4, kC4}, {5, kC4}, {6, kC4}, {}};
  const char* rest = "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --";
  const char* walk = "1.......5...8...";
  const char* flow = "1.5.8.5.3.5.8.5.";
  const char* pulse = "k.......h...s...";
  // One section to a few lines: its chords, its melody one bar a line, then bass, arpeggio and drums.
  // clang-format off
  tune.sections = {
      {{"C", "Am", "F", "G"}, {rest, rest, rest, rest}, walk, flow, "k.......h......."},
      {{"C", "Am", "F", "G"},
       {"E5 -- -- -- -- -- G5 -- -- -- -- -- E5 -- -- --",
        "C5 -- -- -- -- -- -- -- E5 -- -- -- D5 -- C5 --",
        "A4 -- -- -- C5 -- -- -- F5 -- -- -- E5 -- -- --",
        "D5 -- -- -- -- -- -- -- B4 -- -- -- -- -- -- --"},
       walk, flow, pulse},
      {{"Dm", "G", "Em", "Am"},
       {"F5 -- -- -- E5 -- -- -- D5 -- -- -- A4 -- -- --",
        "B4 -- -- -- D5 -- -- -- G5 -- -- -- F5 -- -- --",
        "E5 -- -- -- -- -- -- -- G5 -- -- -- B4 -- -- --",
        "C5 -- -- -- -- -- -- -- A4 -- -- -- -- -- -- --"},
       walk, "1.5.8.5.7.5.8.5.", pulse},
      {{"F", "G", "C", "C"},
       {"A4 -- -- -- C5 -- -- -- F5 -- -- -- A5 -- -- --",
        "G5 -- -- -- -- -- F5 -- D5 -- -- -- B4 -- -- --",
        "C5 -- -- -- E5 -- -- -- G5 -- -- -- E5 -- -- --",
        "C5 -- -- -- -- -- -- -- -- -- -- -- -- -- -- --"},
       walk, flow, pulse},
      {{"F", "Em", "Dm", "G"},
       {"C5 -- -- -- A4 -- -- -- C5 -- -- -- F5 -- -- --",
        "E5 -- -- -- -- -- -- -- B4 -- -- -- G4 -- -- --",
        "A4 -- -- -- D5 -- -- -- F5 -- -- -- A5 -- -- --",
        "G5 -- -- -- -- -- -- -- D5 -- -- -- B4 -- -- --"},
       walk, "1.5.8.5.7.5.8.5.", pulse},
      {{"C", "Am", "Dm", "G"},
       {"G4 -- -- -- C5 -- -- -- E5 -- -- -- -- -- -- --",
        "E5 -- -- -- -- -- -- -- C5 -- -- -- -- -- -- --",
        "D5 -- -- -- F5 -- -- -- A5 -- -- -- -- -- -- --",
        "G5 -- -- -- F5 -- -- -- D5 -- -- -- B4 -- -- --"},
       walk, flow, "k.......h...s.h."},
  };
  // clang-format on
  return MakeModule(tune, std::move(samples));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_music <output folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  try {
    for (auto [name, module] : {std::pair{"atomix.mod", Atomix()}, std::pair{"circ.mod", Circ()}})
      if (!SaveFile(folder + "/" + name, WriteMod(module))) {
        std::fprintf(stderr, "make_music: cannot write %s/%s\n", folder.c_str(), name);
        return 1;
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_music: %s\n", e.what());
    return 1;
  }
  return 0;
}
