// The page's keys as the program's console takes them: KeyboardEvent.code names the key's
// place (the C++ side maps it to a HID usage), the layout's unshifted character on it, the
// modifiers by side, and the typed character as separate text, as the desktop has them.

const MOD = { ShiftLeft: 1, ShiftRight: 2, ControlLeft: 4, ControlRight: 8, AltLeft: 16, AltRight: 32 };
const NUM_LOCK = 64;

// Keys the program uses and the page must not act on: no scrolling, no focus moves, no
// going back.
const PROGRAM_KEYS = new Set([
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End',
  'Space', 'Backspace', 'Tab', 'Enter', 'NumpadEnter', 'Escape', 'Insert', 'Delete', 'Pause', 'F1',
  'F9', 'F10', 'PrintScreen',
]);

const held = new Set();
let layoutMap = null;
if (navigator.keyboard && navigator.keyboard.getLayoutMap) {
  navigator.keyboard.getLayoutMap().then((map) => { layoutMap = map; }, () => {});
}

export function noteKeyUp(event) { held.delete(event.code); }
export function forgetHeldKeys() { held.clear(); }

function modsOf(event) {
  if (event.code in MOD) held.add(event.code);
  let mods = 0;
  const side = (left, right, down) => {
    if (!down) { held.delete(left); held.delete(right); return 0; }
    const bits = (held.has(left) ? MOD[left] : 0) | (held.has(right) ? MOD[right] : 0);
    return bits || MOD[left];
  };
  mods |= side('ShiftLeft', 'ShiftRight', event.shiftKey);
  mods |= side('ControlLeft', 'ControlRight', event.ctrlKey);
  mods |= side('AltLeft', 'AltRight', event.altKey);
  // AltGr reaches a page as Ctrl+Alt; it types characters, as the right Alt does.
  if (event.getModifierState && event.getModifierState('AltGraph')) {
    mods &= ~(MOD.ControlLeft | MOD.ControlRight | MOD.AltLeft);
    mods |= MOD.AltRight;
  }
  if (event.getModifierState && event.getModifierState('NumLock')) mods |= NUM_LOCK;
  return mods;
}

function layoutCharOf(event) {
  const fromMap = layoutMap && layoutMap.get(event.code);
  if (fromMap && [...fromMap].length === 1) return fromMap.codePointAt(0);
  let m = /^Key([A-Z])$/.exec(event.code);
  if (m) return m[1].toLowerCase().codePointAt(0);
  m = /^Digit([0-9])$/.exec(event.code);
  if (m) return m[1].codePointAt(0);
  if ([...event.key].length === 1 && !event.shiftKey) return event.key.toLowerCase().codePointAt(0);
  return 0;
}

function typedText(event) {
  return [...event.key].length === 1 ? event.key : '';
}

// The events a key gives the program, and whether the page must keep the browser from
// acting on it: the program's own keys and plain typing; Ctrl and Meta chords stay the
// browser's (its copy, its tabs).
export function eventsOfKey(event) {
  const mods = modsOf(event);
  const events = [{ kind: 'key', code: event.code, layoutChar: layoutCharOf(event), mods, repeat: event.repeat }];
  const text = typedText(event);
  if (text) events.push({ kind: 'text', text, mods });
  const chord = (event.ctrlKey && !(mods & MOD.AltRight)) || event.metaKey;
  const ownKey = PROGRAM_KEYS.has(event.code) || (text !== '' && !event.altKey);
  const breakKey = event.code === 'Pause' && event.ctrlKey;
  return { events, preventDefault: breakKey || (!chord && ownKey) };
}

// Alt+Enter and F11: to full screen and back, from inside the key's own handler.
export function isFullScreenKey(event) {
  return event.code === 'F11' || (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter'));
}

// A key the page presses for a button or a tap, as the keyboard gives it: press and text,
// a character key's unshifted character on it.
export function eventsOfPress(code, key) {
  const layoutChar = [...key].length === 1 ? key.toLowerCase().codePointAt(0) : 0;
  const events = [{ kind: 'key', code, layoutChar, mods: 0, repeat: false }];
  if ([...key].length === 1) events.push({ kind: 'text', text: key, mods: 0 });
  return events;
}

// A button under the picture: the key its data-code and data-key name.
export function eventsOfButton(button) {
  return eventsOfPress(button.dataset.code, button.dataset.key || '');
}
