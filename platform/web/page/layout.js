// Where the picture, the lines under it and the buttons go, for the window's shape. The
// picture keeps 4:3 and is as large as the arrangement that fits it best allows: on a touch
// screen the buttons go under it (upright, or in two rows on a wide and short screen) or
// beside it (a phone lying down); without one, the picture stands alone, centred. Room for
// the lines under the picture (a note, the link's buttons, what the link held) is kept
// whether they show or not, so a line that comes or goes never moves the picture, and none
// falls below the window.

const KEY = 52;       // a button's side, in CSS pixels (48 at least, as touch screens want)
const GAP = 6;        // between buttons, and between the picture and the buttons
const PAD = 8;        // from the window's edges, around the buttons
// The room kept under the picture for its lines: a note of 20 pixels, the row of the link's
// buttons (48 pixels high on a touch screen, as a finger wants) and one line about the link.
const NOTE_LINE = 20;
const linesRoom = (withKeys) => 2 + NOTE_LINE + (withKeys ? 52 : 28) + NOTE_LINE;
const TALL_MAX = 480; // the upright grid's widest, so that keys stay near square

const GRIDS = {
  tall: { columns: 6, rows: 5 },
  side: { columns: 5, rows: 6 },
  wide: { columns: 13, rows: 2 },
};

function span(count) { return count * KEY + (count - 1) * GAP; }

// The picture's width within a box of this width and height (lines under it included).
function pictureWidth(width, height, lines) {
  return Math.max(0, Math.floor(Math.min(width, ((height - lines) * 4) / 3)));
}

// The arrangement of the page for a window of `width` by `height`, with or without the
// buttons: the picture's box, the buttons' box, and the grid's name.
export function arrange(width, height, withKeys) {
  const LINES = linesRoom(withKeys);
  if (!withKeys) {
    const w = Math.max(160, pictureWidth(width, height, LINES));
    const h = Math.floor((w * 3) / 4);
    return { grid: null, lines: LINES,
      picture: { left: Math.floor((width - w) / 2), top: Math.max(0, Math.floor((height - h - LINES) / 2)), width: w, height: h } };
  }
  const options = [];
  {
    const keysHeight = span(GRIDS.tall.rows);
    const w = pictureWidth(width, height - keysHeight - GAP - PAD, LINES);
    // Six keys of 48 a row at the least, nearer the edges on the narrowest phones.
    const keysWidth = Math.max(Math.min(width - 2 * PAD, TALL_MAX), Math.min(width, 6 * 48 + 5 * GAP));
    options.push({ grid: 'tall', w, top: 0, left: Math.floor((width - w) / 2),
      keys: { left: Math.floor((width - keysWidth) / 2), top: height - PAD - keysHeight, width: keysWidth, height: keysHeight } });
  }
  if (width - 2 * PAD >= span(GRIDS.wide.columns)) {
    const keysHeight = span(GRIDS.wide.rows), keysWidth = span(GRIDS.wide.columns);
    const w = pictureWidth(width - 2 * PAD, height - 2 * PAD - keysHeight - GAP, LINES);
    const top = Math.max(PAD, Math.floor((height - ((w * 3) / 4 + LINES + GAP + keysHeight)) / 2));
    options.push({ grid: 'wide', w, top, left: Math.floor((width - w) / 2),
      keys: { left: Math.floor((width - keysWidth) / 2), top: top + Math.floor((w * 3) / 4) + LINES + GAP, width: keysWidth, height: keysHeight } });
  }
  {
    const keysWidth = span(GRIDS.side.columns), keysHeight = span(GRIDS.side.rows);
    const w = pictureWidth(width - 3 * PAD - keysWidth, height - 2 * PAD, LINES);
    const left = Math.max(PAD, Math.floor((width - (w + PAD + keysWidth)) / 2));
    const top = Math.max(PAD, Math.floor((height - ((w * 3) / 4 + LINES)) / 2));
    options.push({ grid: 'side', w, top, left,
      keys: { left: left + w + PAD, top: Math.max(PAD, Math.floor((height - keysHeight) / 2)), width: keysWidth, height: keysHeight } });
  }
  const best = options.reduce((a, b) => (b.w > a.w ? b : a));
  // However small the window, the picture never runs under the buttons.
  const w = Math.max(96, best.w);
  return { grid: best.grid, lines: LINES, keys: best.keys, picture: { left: best.left, top: best.top, width: w, height: Math.floor((w * 3) / 4) } };
}

function place(element, box) {
  element.style.left = `${box.left}px`;
  element.style.top = `${box.top}px`;
  if (box.width !== undefined) element.style.width = `${box.width}px`;
  if (box.height !== undefined) element.style.height = `${box.height}px`;
}

// Touch screens get the buttons; a mouse and a keyboard do not need them.
export function touchScreen() {
  return window.matchMedia('(pointer: coarse)').matches;
}

// The room an arrangement of a window `width` by `height` leaves for the lesson panel:
// `beside`, the width left when the picture and its buttons stand at the left; `under`, the
// height between the lines under the picture and the buttons below them (or the window's
// bottom); `above`, the height above the picture.
export function freeRoom(layout, width, height) {
  const boxes = [layout.picture, ...(layout.keys ? [layout.keys] : [])];
  const left = Math.min(...boxes.map((box) => box.left));
  const right = Math.max(...boxes.map((box) => box.left + box.width));
  const linesBottom = layout.picture.top + layout.picture.height + layout.lines;
  const floor = layout.grid === 'tall' || layout.grid === 'wide' ? layout.keys.top - GAP : height;
  return { beside: width - (right - left), under: floor - linesBottom, above: layout.picture.top };
}

// Lays the page out for the window as it is now, less the room `taken` by the lesson panel
// ({ width, height }: at the right, or between the picture's lines and the buttons below).
// The link's row keeps to one line, with room at both its ends for the buttons a low lesson
// panel puts there (platform/web/page/panel.js): where it is too narrow, the buttons a
// teacher prepares a lesson with give way, the last first (their keys still work), so that
// the row never pushes the line about the link out of the window or under the buttons.
const GIVE_WAY = ['print-sheet', 'save-png', 'save-gif', 'other-methods', 'exercise-button'];
function widthOf(id) {
  const element = document.getElementById(id);
  return element && !element.hidden ? element.offsetWidth : 0;
}
function crowded(row) {
  const shown = [...row.querySelectorAll('button')].filter((button) => button.offsetParent !== null);
  if (shown.length < 2) return false;
  if (shown[shown.length - 1].offsetTop > shown[0].offsetTop) return true;
  // A low panel comes where the picture leaves little room: on touch screens and narrow windows.
  if (!touchScreen() && window.innerWidth >= 700) return false;
  const ends = Math.max(widthOf('lesson-toggle'), widthOf('lesson-more')) + widthOf('help-button') + 18;
  const used = shown[shown.length - 1].getBoundingClientRect().right - shown[0].getBoundingClientRect().left;
  return used > row.clientWidth - 2 * ends;
}
// The quiet line that the site is kept offline stands beside the link's buttons where they
// leave it room; where they do not (a phone upright), it takes the place of the music's note
// once that is gone, in a line of its own (the one beside the buttons, out of sight, is
// still the one a screen reader hears).
function offlineNoteFits(row) {
  const note = document.getElementById('offline-note');
  const r = note.getBoundingClientRect();
  const lowPanel = touchScreen() || window.innerWidth < 700;
  const end = lowPanel ? Math.max(widthOf('lesson-toggle'), widthOf('lesson-more')) + widthOf('help-button') + 18 : 0;
  return r.right <= Math.min(window.innerWidth, row.getBoundingClientRect().right - end) + 0.5;
}
// Whether the offline line had to be shown or hidden, which lays the lines out again.
function placeOfflineNote(row) {
  const note = document.getElementById('offline-note');
  const line = document.getElementById('offline-line');
  if (!line) return false;
  note.classList.remove('out-of-sight');
  const roomy = note.hidden || offlineNoteFits(row);
  note.classList.toggle('out-of-sight', !roomy);
  const wanted = !roomy && document.getElementById('note').hidden;
  if (wanted === !line.hidden) return false;
  line.hidden = !wanted;
  return true;
}

function keepOneRow(row) {
  for (const id of GIVE_WAY) document.getElementById(id)?.classList.remove('no-room');
  for (const id of GIVE_WAY) {
    if (!crowded(row)) return;
    document.getElementById(id)?.classList.add('no-room');
  }
}

export function fit(taken = { width: 0, height: 0 }, more = 0) {
  const canvas = document.getElementById('screen');
  const keys = document.getElementById('touch-keys');
  const layout = arrange(window.innerWidth - taken.width, window.innerHeight - taken.height - more, touchScreen());
  // The buttons under the picture stay at the bottom, within the thumb's reach, below the panel.
  if (layout.grid === 'tall' || layout.grid === 'wide') layout.keys.top += taken.height + more;
  place(canvas, layout.picture);
  keys.className = layout.grid ? `shown ${layout.grid}` : '';
  if (layout.grid) place(keys, layout.keys);
  // The lines stack under the picture, as wide as it; upright, as wide as the window, so
  // that a small picture's lines wrap less.
  const across = layout.grid === 'tall' ? { left: PAD, width: window.innerWidth - 2 * PAD } : { left: layout.picture.left, width: layout.picture.width };
  let top = layout.picture.top + layout.picture.height + 2;
  for (const line of document.querySelectorAll('#stage > p')) {
    if (line.hidden) continue;
    place(line, { ...across, top });
    if (line.id === 'link-row') {
      keepOneRow(line);
      if (placeOfflineNote(line)) return fit(taken, more);
    }
    top += line.offsetHeight;
  }
  // Lines that wrap more than their room allows take it from the picture, never running
  // under the buttons or out of the window.
  const floor = layout.grid === 'tall' || layout.grid === 'wide' ? layout.keys.top - GAP : window.innerHeight;
  if (top > floor + 0.5 && more === 0) return fit(taken, Math.ceil(top - floor));
  layout.lines += more;
  return layout;
}
