// The lesson panel beside the picture (below it when the page stands upright): the method's
// code with the line that runs, its variables, the vector with the positions in play, the
// counts and one sentence about what happens now, and at the end the method's cost. The
// program sends a new view at every move (platform/web/web_lesson_display.cpp). The key C
// and the panel's button show and hide it; L and its button show the code in C++ or in the
// exam's pseudocode; A+ and A− make its text larger or smaller in steps, as the browser's
// own zoom does, taking room from the picture. None of these reaches the program, and each
// choice holds for as long as the page is open.
//
// Nothing of it is ever cut: every text wraps between words, a line of code too long for
// the panel goes on below it, indented, and a listing too long for the room shows the lines
// around those that run, a bar beside them saying where they lie in the whole.

// The narrowest panel worth showing beside the picture.
const MIN_WIDTH = 280;
const MAX_WIDTH = 640;
// Under the picture, a panel lower than this shows only what a move needs at once: the
// lines around the running one, the sentence and the counts; the rest comes on a tap.
const COMPACT_BELOW = 300;
// The lowest panel under the picture, compact: a few lines of code, the counts and a
// sentence of two lines.
const COMPACT_LEAST = 150;
// A tablet held upright shows the panel from the start, however little room it leaves.
const TABLET_WIDTH = 600;
// Lying down, a phone's picture keeps at least this share of the window's height.
const LEAST_PICTURE_SHARE = 0.6;
// The steps of the text: 0, as the panel has always had it, to the largest, where a capital
// letter stands 2.6 % of the window's height (DejaVu's capitals are 0.729 of their size).
export const LARGEST_STEP = 4;
const CAPITAL = 0.729;
const PROJECTED = 0.026;
// Step 0's sizes, in CSS pixels: the text, the title, the legend and the cost; the code is
// as large as lets its longest line fit, 9 to 15 pixels.
const TEXT = 15;
const TITLE = 17;
const SMALL = 13;
const CODE_LEAST = 9;
const CODE_MOST = 15;
// The keys between lessons are made smaller down to this to fit the panel, and no text
// smaller than the least.
const KEYS_LEAST = 9;
const LEAST = 8;
// A larger step makes room for a line of code this long.
const WIDE_CODE_COLUMNS = 28;

function element(tag, attributes = {}, text = '') {
  const el = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) el.setAttribute(name, value);
  if (text) el.textContent = text;
  return el;
}

// A size at `step`, from `zero` at step 0 to the largest by equal ratios: the projected
// size for a window `height` high, or half as large again as step 0 where that is larger.
export function sizeAtStep(zero, height, step) {
  const largest = Math.max(Math.ceil((height * PROJECTED) / CAPITAL), zero * 1.5);
  return zero * (largest / zero) ** (step / LARGEST_STEP);
}

export class LessonPanel {
  constructor() {
    this.chosen = null;  // the user's own choice by C or the button; null until then
    this.mode = 'hidden';
    this.listingKey = null;
    this.step = 0;
    this.pseudocode = false;
    this.guide = [];
    this.baseWidth = MIN_WIDTH;
    this.build();
    window.addEventListener('keydown', (event) => this.onKey(event), { capture: true });
    // The panel under the picture starts where the picture and its lines end, and the
    // button keeps to the black beside the picture.
    this.watcher = new ResizeObserver(() => this.place());
    for (const id of ['screen', 'note', 'ended', 'touch-keys', 'link-note', 'link-row', 'silent', 'failed']) {
      const el = document.getElementById(id);
      if (el) this.watcher.observe(el);
    }
    this.show({ active: false });
  }

  build() {
    this.root = element('aside', { id: 'lesson', 'aria-label': 'Lecția' });
    this.title = element('h2', { id: 'lesson-title' });
    this.tools = element('div', { id: 'lesson-tools' });
    const tool = (id, text, label, action) => {
      // Named by its text, as it reads; the title tells more.
      const button = element('button', { id, type: 'button', title: label }, text);
      button.addEventListener('pointerdown', (event) => event.preventDefault());  // the canvas keeps the focus
      button.addEventListener('click', action);
      this.tools.append(button);
      return button;
    };
    this.smaller = tool('lesson-smaller', 'A−', 'Text mai mic (Ctrl și −)', () => this.setStep(this.step - 1));
    this.larger = tool('lesson-larger', 'A+', 'Text mai mare (Ctrl și =)', () => this.setStep(this.step + 1));
    this.language = tool('lesson-language', 'Pseudocod (L)', 'Codul în pseudocod sau în C++ (L)',
      () => this.toggleListing());
    this.code = element('code', { id: 'lesson-code' });
    // Focusable, so that a keyboard can scroll a listing taller than its box.
    const pre = element('pre', { tabindex: '0', 'aria-label': 'Codul metodei' });
    this.codeBar = element('span', { class: 'code-bar', 'aria-hidden': 'true' });
    pre.append(this.code, this.codeBar);
    this.variables = element('p', { id: 'lesson-variables' });
    this.vector = element('ol', { id: 'lesson-vector', 'aria-label': 'Vectorul' });
    this.legend = element('p', { id: 'lesson-legend' });
    this.counts = element('p', { id: 'lesson-counts' });
    this.replayStep = element('p', { id: 'lesson-replay-step' });
    // A screen reader hears the sentence from spoken.js, at a pace it can speak.
    this.sentence = element('p', { id: 'lesson-sentence' });
    this.cost = element('ul', { id: 'lesson-cost', 'aria-label': 'Costul metodei' });
    this.comparison = element('ul', { id: 'lesson-comparison', 'aria-label': 'Toate metodele comparate' });
    this.keys = element('dl', { id: 'lesson-keys' });
    this.root.append(this.title, this.tools, pre, this.variables, this.vector, this.legend, this.counts,
      this.replayStep, this.sentence, this.cost, this.comparison, this.keys);
    this.button = element('button', { id: 'lesson-toggle', type: 'button', 'aria-controls': 'lesson' }, 'Lecția (C)');
    this.button.addEventListener('pointerdown', (event) => event.preventDefault());  // the canvas keeps the focus
    this.button.addEventListener('click', () => this.toggle());
    // The compact panel's whole view, and back.
    this.expanded = false;
    this.more = element('button', { id: 'lesson-more', type: 'button', 'aria-controls': 'lesson', 'aria-expanded': 'false',
      hidden: '' }, 'Tot');
    this.more.addEventListener('pointerdown', (event) => event.preventDefault());
    this.more.addEventListener('click', () => {
      this.expanded = !this.expanded;
      this.place();
    });
    document.body.append(this.root, this.button, this.more);
    this.showStep();
  }

  onKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.code !== 'KeyC' && event.code !== 'KeyL') return;
    // L only where the program drops a key anyway, in an animation: at a key wait it is a
    // letter like any other, which ends a "press any key". The button does it anywhere.
    if (event.code === 'KeyL' && window.algoritmi?.waitingForKey) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.repeat) return;
    if (event.code === 'KeyC') this.toggle();
    else this.toggleListing();
  }

  toggle() {
    this.chosen = this.mode === 'hidden';
    // The page fits the picture again, and asks room() where the panel goes.
    window.dispatchEvent(new Event('resize'));
  }

  // The code in pseudocode, or in C++ again, where the method has both.
  toggleListing() {
    this.pseudocode = !this.pseudocode;
    this.language.textContent = this.pseudocode ? 'C++ (L)' : 'Pseudocod (L)';
    this.language.setAttribute('aria-pressed', String(this.pseudocode));
    if (this.lesson && !this.root.hidden) this.render(this.lesson);
  }

  // The text at `step`, between 0 and the largest; the picture gives it room.
  setStep(step) {
    const next = Math.max(0, Math.min(LARGEST_STEP, step));
    if (next === this.step) return;
    this.step = next;
    this.showStep();
    window.dispatchEvent(new Event('resize'));
  }

  showStep() {
    this.smaller.disabled = this.step === 0;
    this.larger.disabled = this.step === LARGEST_STEP;
    this.root.dataset.step = String(this.step);
  }

  // The sizes of the text at the step in force, for a window `height` high.
  sizes(height) {
    const at = (zero) => sizeAtStep(zero, height, this.step);
    return { text: at(TEXT), title: at(TITLE), small: at(SMALL) };
  }

  // Where the panel goes in a window of this size, given the room the page's arrangement
  // leaves it (`free`: { beside, under }, from layout.js), and the room the picture and its
  // buttons must give up for it: { width, height } taken from the window.
  room(free) {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const upright = height > width;
    const sizes = this.sizes(height);
    const ratio = sizes.text / TEXT;
    let mode;
    let room = { width: 0, height: 0 };
    if (upright) {
      const shown = this.chosen ?? (free.under >= COMPACT_LEAST || width >= TABLET_WIDTH);
      mode = shown ? 'below' : 'hidden';
      // All the height above and under the picture, which then stands at the top; taken from
      // the picture where that is less than the panel needs. (Two pixels are left to the
      // picture, which its rounding needs to keep its whole width.)
      const least = Math.min(Math.round(COMPACT_LEAST * ratio), Math.round(height / 2));
      const spare = Math.floor(free.under + (free.above || 0)) - 2;
      if (shown) room = { width: 0, height: Math.max(0, spare, least) };
    } else {
      const shown = this.chosen ?? free.beside >= MIN_WIDTH;
      mode = shown ? 'beside' : 'hidden';
      if (shown) {
        const wanted = free.beside >= MIN_WIDTH ? free.beside : Math.max(MIN_WIDTH, width * 0.34);
        this.baseWidth = Math.round(Math.min(MAX_WIDTH, wanted, width - 160));
        let panel = this.baseWidth;
        if (this.step > 0) {
          // As much wider as the text is larger, and wide enough for a line of code of
          // WIDE_CODE_COLUMNS, the picture keeping half the window.
          const code = sizeAtStep(this.codeAtZero(this.baseWidth), height, this.step);
          const wider = Math.max(this.baseWidth * ratio, code * 0.61 * WIDE_CODE_COLUMNS + 60);
          panel = Math.round(Math.max(this.baseWidth, Math.min(wider, width - Math.max(160, width / 2))));
        }
        room = { width: panel, height: 0 };
      }
    }
    this.mode = mode;
    document.body.classList.toggle('lesson-beside', mode === 'beside');
    document.body.classList.toggle('lesson-below', mode === 'below');
    document.body.style.setProperty('--lesson-width', `${room.width}px`);
    const shownAgain = this.root.hidden && mode !== 'hidden';
    this.root.hidden = mode === 'hidden';
    if (shownAgain && this.lesson) this.render(this.lesson);
    this.button.setAttribute('aria-expanded', String(mode !== 'hidden'));
    return room;
  }

  // Lying down, a phone keeps its picture at least LEAST_PICTURE_SHARE of the window high:
  // `pictureHeight(width)` is the picture's height where the panel takes `width`. Gives the
  // room the panel takes then.
  keepPicture(room, pictureHeight) {
    if (this.mode !== 'beside' || window.innerHeight > window.innerWidth) return room;
    const least = window.innerHeight * LEAST_PICTURE_SHARE;
    let width = room.width;
    while (width > 160 && pictureHeight(width) < least) width -= 4;
    if (width === room.width) return room;
    document.body.style.setProperty('--lesson-width', `${width}px`);
    return { width, height: room.height };
  }

  // The box the thumb's menu takes in the panel's place: the panel's, below its button
  // where the button stands in it; none while the panel is hidden.
  thumbBox() {
    if (this.root.hidden) return null;
    const box = this.root.getBoundingClientRect();
    const button = this.button.getBoundingClientRect();
    let top = box.top;
    if (button.bottom > box.top && button.top < box.bottom && button.left < box.right && button.right > box.left) {
      top = Math.ceil(button.bottom) + 6;
    }
    return { left: box.left, top, width: box.width, height: Math.max(0, box.bottom - top) };
  }

  place() {
    // Under the picture, the panel starts where the picture and its lines end and stops
    // above the buttons that stand below it.
    const picture = document.getElementById('screen')?.getBoundingClientRect();
    const lines = [...document.querySelectorAll('#stage > p')].filter((el) => !el.hidden && el.offsetHeight > 0);
    const bottom = Math.max(picture ? picture.bottom : 0, ...lines.map((el) => el.getBoundingClientRect().bottom));
    const keys = document.getElementById('touch-keys');
    const keysBox = keys && keys.classList.contains('shown') ? keys.getBoundingClientRect() : null;
    const keysBelow = keysBox && keysBox.top >= bottom;
    if (this.mode === 'below') {
      this.root.style.top = `${Math.ceil(bottom) + 6}px`;
      this.root.style.bottom = keysBelow ? `${Math.ceil(window.innerHeight - keysBox.top) + 6}px` : '';
    } else {
      this.root.style.top = this.root.style.bottom = '';
    }
    const low = this.mode === 'below' && this.root.clientHeight < COMPACT_BELOW;
    const compact = low && !this.expanded;
    if (this.root.classList.contains('compact') !== compact) this.root.classList.toggle('compact', compact);
    this.more.hidden = !low;
    this.more.textContent = this.expanded ? 'Pe scurt' : 'Tot';
    this.more.setAttribute('aria-expanded', String(this.expanded));
    // The button stands in the panel's corner, or where the picture leaves black: at the
    // right, under the picture and its lines, or above it.
    this.fit();
    const style = this.button.style;
    style.top = style.bottom = '';
    const help = document.getElementById('help-button');
    if (help) help.style.top = help.style.bottom = help.style.left = help.style.right = '';
    const row = document.getElementById('link-row');
    const rowBox = row && !row.hidden ? row.getBoundingClientRect() : null;
    if (low && rowBox && rowBox.height >= this.button.offsetHeight) {
      // A low panel keeps all its height: its buttons stand at the ends of the link's row.
      const top = `${Math.round(rowBox.top + (rowBox.height - this.button.offsetHeight) / 2)}px`;
      Object.assign(style, { top, bottom: 'auto' });
      Object.assign(this.more.style, { top, left: `${Math.round(rowBox.left)}px` });
      this.root.classList.add('buttons-outside');
      if (help && !help.hidden && help.offsetWidth > 0) {
        // The help's "?" beside one of them, where the row's own buttons leave room.
        const rowButtons = [...row.querySelectorAll('button')].filter((b) => b.offsetWidth > 0).map((b) => b.getBoundingClientRect());
        const first = Math.min(...rowButtons.map((b) => b.left));
        const last = Math.max(...rowButtons.map((b) => b.right));
        const atRight = window.innerWidth - this.button.offsetWidth - 12 - help.offsetWidth;
        const atLeft = rowBox.left + this.more.offsetWidth + 6;
        if (atRight >= last + 6) Object.assign(help.style, { top, bottom: 'auto', left: `${atRight}px` });
        else if (atLeft + help.offsetWidth + 6 <= first) Object.assign(help.style, { top, bottom: 'auto', left: `${atLeft}px` });
      }
    } else if (this.mode === 'below') {
      this.root.classList.remove('buttons-outside');
      Object.assign(this.more.style, { top: `${Math.ceil(bottom) + 10}px`, left: '' });
      style.top = `${Math.ceil(bottom) + 10}px`;
      // The help's button beside this one, off the panel's texts.
      if (help) {
        Object.assign(help.style, { top: style.top, bottom: 'auto', left: 'auto',
          right: `${this.button.offsetWidth + 12}px` });
      }
    } else if (this.mode === 'hidden' && picture) {
      const { offsetWidth: w, offsetHeight: h } = this.button;
      const rightFree = window.innerWidth - picture.right >= w + 12;
      const copy = document.getElementById('copy-link')?.getBoundingClientRect();
      const rowFree = rowBox && copy && rowBox.height >= h && rowBox.right - copy.right >= w + 12;
      if (!rightFree && rowFree) {
        // At the end of the link's row, clear of the buttons below.
        Object.assign(style, { top: `${Math.round(rowBox.top + (rowBox.height - h) / 2)}px`, bottom: 'auto' });
      } else if (!rightFree && window.innerHeight - bottom >= h + 4) [style.top, style.bottom] = ['auto', '2px'];
      else if (!rightFree && picture.top >= h + 4) style.top = '2px';
    }
    if (this.onPlaced) this.onPlaced();
  }

  // The keys of the program, as its help screen has them: [keys, where, what] each.
  showKeyGuide(guide) {
    this.guide = guide;
    this.keys.replaceChildren(...guide.map(([keys, where, what]) => {
      const row = element('div');
      const dd = element('dd');
      dd.append(' ', element('span', { class: 'where' }, `(${where}):`), ' ', ...keptWhole(what));
      row.append(element('dt', {}, keys), dd);
      return row;
    }));
    this.fit();
  }

  // A hidden panel only keeps the latest view, which it shows once it is shown again: a
  // change to the page, even out of sight, makes the browser work on its next frame.
  show(lesson) {
    this.lesson = lesson;
    if (!this.root.hidden) this.render(lesson);
  }

  // The listing shown, in the language chosen where the method has it, and its running lines.
  listingOf(lesson) {
    const pseudocode = this.pseudocode && (lesson.pseudocode || []).length > 0;
    if (pseudocode) return { lines: lesson.pseudocode, first: lesson.pseudocodeLine, last: lesson.pseudocodeLast };
    return { lines: lesson.listing || [], first: lesson.runningLine, last: lesson.runningLast };
  }

  // Only what differs from the view shown is changed: every change costs the browser a
  // layout, a paint and a raster of what it covers, several times a second.
  render(lesson) {
    const preview = Boolean(lesson.preview);
    const active = Boolean(lesson.active);
    this.root.classList.toggle('between-lessons', !active && !preview);
    setHidden(this.keys, active || preview);
    setHidden(this.language, !(active || preview) || !(lesson.pseudocode || []).length);
    for (const part of [this.variables, this.vector, this.legend, this.counts, this.sentence]) setHidden(part, !active);
    const listing = this.listingOf(lesson);
    if (!active) {
      // Between lessons; or, in preview, the method the menu highlights: its code and its
      // cost, before it runs.
      setText(this.title, preview ? lesson.title : 'Lecția');
      this.setListing(preview ? listing.lines : []);
      this.markRunning(0, 0);
      setText(this.sentence, '');
      setHidden(this.replayStep, true);
      setHidden(this.cost, !preview || !(lesson.cost || []).length);
      setItems(this.cost, preview ? lesson.cost || [] : [], 'li', '', setWords);
      setHidden(this.comparison, !preview || !(lesson.comparison || []).length);
      setItems(this.comparison, preview ? lesson.comparison || [] : [], 'li', '', setWords);
      this.fit();
      return;
    }
    setText(this.title, lesson.title);
    this.setListing(listing.lines);
    this.markRunning(listing.first, listing.last);
    setItems(this.variables, (lesson.variables || []).map(([name, value]) => `${name} = ${value}`), 'span', 'variable');
    this.showVector(lesson);
    setText(this.counts, lesson.counts);
    setHidden(this.replayStep, !lesson.replayStep);
    setText(this.replayStep, lesson.replayStep || '');
    setText(this.sentence, lesson.sentence);
    setHidden(this.cost, !lesson.finished);
    setItems(this.cost, lesson.finished ? lesson.cost : [], 'li', '', setWords);
    setHidden(this.comparison, !lesson.finished || !(lesson.comparison || []).length);
    setItems(this.comparison, lesson.finished ? lesson.comparison || [] : [], 'li', '', setWords);
    this.fit();
  }

  // The lines first..last of the listing as the ones that run (none for 0).
  markRunning(first, last) {
    this.code.querySelectorAll('[aria-current]').forEach((line) => {
      const n = Number(line.dataset.line);
      if (n < first || n > last) line.removeAttribute('aria-current');
    });
    for (let line = first; line >= 1 && line <= last; line++) {
      const el = this.code.children[line - 1];
      if (el && !el.hasAttribute('aria-current')) el.setAttribute('aria-current', 'step');
    }
  }

  // The listing is laid out again only when another method's comes. A line that goes on
  // below starts two places further in than the line's own indentation.
  setListing(lines) {
    const key = lines.join('\n');
    if (key === this.listingKey) return;
    this.listingKey = key;
    this.code.replaceChildren(...lines.map((line, i) => {
      const indent = line.length - line.trimStart().length;
      const el = element('span', { class: 'line', 'data-line': String(i + 1) });
      el.append(...keptWhole(line));
      el.style.setProperty('--indent', String(indent));
      return el;
    }));
    this.code.parentElement.hidden = lines.length === 0;
    this.codeColumns = Math.max(1, ...lines.map((line) => [...line].length));
    // The widest a word of the listing takes, with the indentation before it and the two
    // places a line that goes on below starts further in.
    this.codeWordColumns = Math.max(1, ...lines.map((line) => {
      const indent = line.length - line.trimStart().length;
      return indent + 2 + Math.max(0, ...line.trim().split(/\s+/).map((word) => [...word].length));
    }));
  }

  // At step 0 the code as large as lets its longest line fit the panel, within reason.
  codeAtZero(width) {
    if (!this.codeColumns) return CODE_MOST;
    return Math.max(CODE_LEAST, Math.min(CODE_MOST, Math.floor((width - 44) / (this.codeColumns * 0.61))));
  }

  // The letters at the step's sizes where everything fits the panel: else the cost and the
  // legend (or the keys between lessons) smaller first, down to two thirds, then every text
  // alike, until the panel holds all its parts and the code's box its running lines. The
  // code is never larger than lets its widest word fit a line, and a listing taller than its
  // room shows the whole lines around those that run, a third of the rest above them, with a
  // bar at its side that says where they lie: the window follows the running lines.
  fit() {
    if (this.root.hidden) return;
    const height = window.innerHeight;
    const sizes = this.sizes(height);
    const between = !this.keys.hidden;
    const room = this.root.clientWidth - 28 - 16;
    let code = sizeAtStep(this.codeAtZero(this.baseWidth), height, this.step);
    if (this.codeWordColumns && room > 0) code = Math.min(code, room / (this.codeWordColumns * 0.61));
    const smallLeast = between ? Math.min(1, KEYS_LEAST / sizes.small) : 2 / 3;
    let small = 1;
    let all = 1;
    for (;;) {
      this.apply({ text: sizes.text * all, title: sizes.title * all, small: sizes.small * small * all, code: code * all });
      // At the least sizes the running lines alone are enough.
      this.leastSizes = small <= smallLeast + 1e-6 && Math.max(sizes.title, code) * all <= LEAST;
      if (this.fits()) break;
      if (small > smallLeast + 1e-6) small = Math.max(smallLeast, small * 0.9);
      else if (!this.leastSizes) all *= 0.92;
      else break;
    }
  }

  // Whether the panel holds everything at the sizes in force, the code's window chosen.
  fits() {
    const pre = this.code.parentElement;
    if (!pre.hidden && this.code.children.length) {
      const heights = this.lineHeights();
      const room = this.codeRoom();
      const running = [...this.code.children].map((line, i) => (line.hasAttribute('aria-current') ? i : -1))
        .filter((i) => i >= 0);
      const [first, last] = running.length ? [running[0], running.at(-1)] : [-1, -1];
      // The running lines with a line on either side at least, or the first three.
      const from = Math.max(0, (first < 0 ? 0 : first) - 1);
      const to = Math.min(heights.length - 1, first < 0 ? 2 : last + 1);
      const least = heights.slice(from, to + 1).reduce((a, b) => a + b, 0);
      if (room < least - 0.5 && !this.leastSizes) return false;
      if (!this.showWindow(chooseLines(heights, first, last, room), heights)) return false;
    }
    return this.root.scrollHeight <= this.root.clientHeight + 1;
  }

  // The height the code's lines may take: the panel's, less everything else in it.
  codeRoom() {
    const pre = this.code.parentElement;
    const style = getComputedStyle(this.root);
    let room = this.root.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    for (const child of this.root.children) {
      if (child.hidden || child.getClientRects().length === 0) continue;
      const own = getComputedStyle(child);
      room -= parseFloat(own.marginTop) + parseFloat(own.marginBottom);
      room -= child === pre ? parseFloat(own.paddingTop) + parseFloat(own.paddingBottom) : child.offsetHeight;
    }
    return room;
  }

  // Each line's height at the code's size and width, measured with every line shown, once
  // for each listing, size and width.
  lineHeights() {
    const pre = this.code.parentElement;
    const key = `${this.listingKey}|${getComputedStyle(pre).fontSize}|${pre.clientWidth}`;
    if (key !== this.heightsKey) {
      for (const line of this.code.children) line.classList.remove('out');
      this.heights = [...this.code.children].map((line) => line.getBoundingClientRect().height);
      this.heightsKey = key;
    }
    return this.heights;
  }

  // Shows the lines `window` chooses ({ first, last }, or null where the running ones do not
  // fit), and the bar where they lie; false for none.
  showWindow(window, heights) {
    if (!window) return false;
    const pre = this.code.parentElement;
    [...this.code.children].forEach((line, i) => line.classList.toggle('out', i < window.first || i > window.last));
    const whole = window.first === 0 && window.last === heights.length - 1;
    pre.classList.toggle('windowed', !whole);
    if (!whole) {
      const total = heights.reduce((a, b) => a + b, 0);
      const above = heights.slice(0, window.first).reduce((a, b) => a + b, 0);
      const shown = heights.slice(window.first, window.last + 1).reduce((a, b) => a + b, 0);
      const top = `${((100 * above) / total).toFixed(2)}%`;
      const height = `${((100 * shown) / total).toFixed(2)}%`;
      if (this.codeBar.style.top !== top) this.codeBar.style.top = top;
      if (this.codeBar.style.height !== height) this.codeBar.style.height = height;
    }
    return true;
  }

  apply(sizes) {
    const style = this.root.style;
    for (const [name, size] of Object.entries(sizes)) {
      const value = `${Math.max(LEAST, size).toFixed(1)}px`;
      if (style.getPropertyValue(`--lesson-${name}`) !== value) style.setProperty(`--lesson-${name}`, value);
    }
  }

  showVector(lesson) {
    const values = lesson.values || [];
    const marked = (p) => lesson.markedFirst > 0 && p >= lesson.markedFirst && p <= lesson.markedLast;
    setItems(this.vector, values.map(String), 'li');
    [...this.vector.children].forEach((cell, i) => {
      const p = i + 1;
      if (cell.dataset.position !== String(p)) cell.dataset.position = String(p);
      cell.classList.toggle('in-play', p === lesson.first || p === lesson.second);
      cell.classList.toggle('marked', marked(p));
    });
    const inPlay = [lesson.first, lesson.second].filter((p) => p > 0)
      .map((p) => (p > values.length ? 'valoarea pusă deoparte' : `a[${p}]`));
    const parts = [];
    if (inPlay.length) parts.push(`în joc: ${inPlay.join(' și ')}`);
    if (lesson.markedFirst > 0 && lesson.markedMeaning) {
      parts.push(`${lesson.markedMeaning}: a[${lesson.markedFirst}..${lesson.markedLast}]`);
    }
    setText(this.legend, parts.join('; '));
  }
}

// A live region speaks each time its text is set; only a new text is set, into the text
// the element already has.
function setText(el, text) {
  if (el.textContent === text) return;
  if (HYPHEN_INSIDE.test(text)) {
    el.replaceChildren(...keptWhole(text));
    return;
  }
  const only = el.firstChild;
  if (only && only === el.lastChild && only.nodeType === Node.TEXT_NODE && text) only.nodeValue = text;
  else el.textContent = text;
}

// The lines of a listing to show in `room` pixels of height, `heights` theirs: all where
// they fit, else the running ones, `first` to `last` (none for -1), and around them as many
// whole lines as fit, a third of the room left above them (one line at least, where one
// fits on either side); null where even the running ones do not fit.
export function chooseLines(heights, first, last, room) {
  const sum = (a, b) => heights.slice(a, b + 1).reduce((x, y) => x + y, 0);
  if (sum(0, heights.length - 1) <= room + 0.5) return { first: 0, last: heights.length - 1 };
  let top = first < 0 ? 0 : first;
  let bottom = first < 0 ? -1 : last;
  let spare = room - sum(top, bottom);
  if (spare < -0.5) return null;
  // A third of it above them, and a line at least where there is room for one either side.
  const neighbours = (top > 0 ? heights[top - 1] : 0) + (bottom < heights.length - 1 ? heights[bottom + 1] : 0);
  let above = Math.max(spare / 3, top > 0 && spare + 0.5 >= neighbours ? heights[top - 1] : 0);
  while (top > 0 && heights[top - 1] <= above + 0.5) {
    above -= heights[top - 1];
    spare -= heights[--top];
  }
  while (bottom < heights.length - 1 && heights[bottom + 1] <= spare + 0.5) spare -= heights[++bottom];
  while (top > 0 && heights[top - 1] <= spare + 0.5) spare -= heights[--top];
  return bottom < top ? null : { first: top, last: bottom };
}

// A hyphen inside a word ("a[k-1]") is a place where a browser may break a line; such a
// word goes in a span of its own that never breaks, its text the same.
const HYPHEN_INSIDE = /\S-\S/;
function keptWhole(text) {
  return text.split(/(\S*\S-\S\S*)/).filter((part) => part !== '')
    .map((part) => (HYPHEN_INSIDE.test(part) ? element('span', { class: 'whole' }, part) : document.createTextNode(part)));
}

function setHidden(el, hidden) {
  if (el.hidden !== hidden) el.hidden = hidden;
}

// The children of `list` as one `tag` a text, kept where they are and changed only where
// the text differs.
function setItems(list, texts, tag, className = '', put = setText) {
  while (list.children.length > texts.length) list.lastElementChild.remove();
  while (list.children.length < texts.length) list.append(element(tag, className ? { class: className } : {}));
  texts.forEach((text, i) => put(list.children[i], text));
}

// A text that wraps only at its blanks: a browser would also break a formula such as
// "(L + 1)(n + 1)" between ")(", or after "!" in "r!·(1ⁿ⁻ʳ".
function setWords(node, text) {
  if (node.dataset.text === text) return;
  node.dataset.text = text;
  node.replaceChildren(...text.split(' ').flatMap((word, i) => {
    const whole = document.createElement('span');
    whole.className = 'whole';
    whole.textContent = word;
    return i ? [' ', whole] : [whole];
  }));
}
