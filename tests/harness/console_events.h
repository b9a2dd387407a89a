#pragma once
// The events a backend gives the console core, made by hand: key presses, typed text, a
// changed window, a quit; and whole presses of the keys of the teacher's controls, as a
// keyboard gives them (the key, then the text it types).

#include <string>
#include <utility>
#include <vector>

#include "platform/console/console_event.h"
#include "platform/keys/hid_usages.h"
#include "platform/keys/key_press.h"

inline ConsoleEvent KeyDown(uint16_t usage, char32_t layoutChar = 0, KeyMods mods = 0, bool repeat = false) {
  ConsoleEvent event;
  event.kind = ConsoleEvent::Kind::KeyDown;
  event.key = KeyPress{usage, layoutChar, mods, repeat};
  return event;
}

inline ConsoleEvent Text(std::string text, KeyMods mods = 0) {
  ConsoleEvent event;
  event.kind = ConsoleEvent::Kind::Text;
  event.key.mods = mods;
  event.text = std::move(text);
  return event;
}

inline ConsoleEvent WindowChanged() {
  ConsoleEvent event;
  event.kind = ConsoleEvent::Kind::WindowChanged;
  return event;
}

inline ConsoleEvent Quit(int exitCode) {
  ConsoleEvent event;
  event.kind = ConsoleEvent::Kind::Quit;
  event.exitCode = exitCode;
  return event;
}

// One key pressed: its key event and the text it types, if any.
using KeyStrokeEvents = std::vector<ConsoleEvent>;

inline KeyStrokeEvents PressOfPause() { return {KeyDown(hid::kPause)}; }
inline KeyStrokeEvents PressOfSpace() { return {KeyDown(hid::kSpace, ' '), Text(" ")}; }
inline KeyStrokeEvents PressOfEsc() { return {KeyDown(hid::kEscape, 27)}; }
// + as most layouts give it: Shift with the '=' key.
inline KeyStrokeEvents PressOfPlus() {
  return {KeyDown(hid::kEquals, '=', kModLeftShift), Text("+", kModLeftShift)};
}
inline KeyStrokeEvents PressOfMinus() { return {KeyDown(hid::kMinus, '-'), Text("-")}; }
inline KeyStrokeEvents PressOfMute() { return {KeyDown(hid::kA + ('m' - 'a'), 'm'), Text("m")}; }
// A letter key, which is none of the controls.
inline KeyStrokeEvents PressOfLetter(char letter) {
  return {KeyDown(static_cast<uint16_t>(hid::kA + (letter - 'a')), static_cast<char32_t>(letter)),
          Text(std::string(1, letter))};
}
// A key that types no text: an arrow, Home, End, Page Up or Down, Backspace, a function key.
inline KeyStrokeEvents PressOfKey(uint16_t usage, KeyMods mods = 0) { return {KeyDown(usage, 0, mods)}; }
