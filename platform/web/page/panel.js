// The lesson panel beside the picture (below it when the page stands upright): the method's
// code with the line that runs, its variables, the vector with the positions in play, the
// counts and one sentence about what happens now, and at the end the method's cost. The
// program sends a new view at every move (platform/web/web_lesson_display.cpp). The key C
// and the panel's button show and hide it; C never reaches the program.

// The narrowest panel worth showing beside the picture, and the lowest one under it.
const MIN_WIDTH = 280;
const MAX_WIDTH = 640;
const MIN_HEIGHT = 180;

const KEYS_BETWEEN_LESSONS = [
  ['Săgeți, Enter', 'aleg și pornesc o metodă'],
  ['Spațiu sau Pauză', 'opresc animația; apoi câte o mutare'],
  ['+ și −', 'mai repede, mai încet'],
  ['Esc', 'înapoi la meniu'],
  ['M', 'muzica'],
  ['C', 'panoul acesta'],
];

function element(tag, attributes = {}, text = '') {
  const el = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) el.setAttribute(name, value);
  if (text) el.textContent = text;
  return el;
}

export class LessonPanel {
  constructor() {
    this.chosen = null;  // the user's own choice by C or the button; null until then
    this.mode = 'hidden';
    this.listingKey = null;
    this.build();
    window.addEventListener('keydown', (event) => this.onKey(event), { capture: true });
    // The panel under the picture starts where the picture and its lines end, and the
    // button keeps to the black beside the picture.
    this.watcher = new ResizeObserver(() => this.place());
    for (const id of ['screen', 'note', 'ended', 'touch-keys']) {
      const el = document.getElementById(id);
      if (el) this.watcher.observe(el);
    }
    this.show({ active: false });
  }

  build() {
    this.root = element('aside', { id: 'lesson', 'aria-label': 'Lecția' });
    this.title = element('h2', { id: 'lesson-title' });
    this.code = element('code', { id: 'lesson-code' });
    const pre = element('pre');
    pre.append(this.code);
    this.variables = element('p', { id: 'lesson-variables' });
    this.vector = element('ol', { id: 'lesson-vector', 'aria-label': 'Vectorul' });
    this.legend = element('p', { id: 'lesson-legend' });
    this.counts = element('p', { id: 'lesson-counts' });
    this.replayStep = element('p', { id: 'lesson-replay-step' });
    this.sentence = element('p', { id: 'lesson-sentence', role: 'status', 'aria-live': 'polite' });
    this.cost = element('ul', { id: 'lesson-cost', 'aria-label': 'Costul metodei' });
    this.keys = element('dl', { id: 'lesson-keys' });
    for (const [key, what] of KEYS_BETWEEN_LESSONS) this.keys.append(element('dt', {}, key), element('dd', {}, what));
    this.root.append(this.title, pre, this.variables, this.vector, this.legend, this.counts, this.replayStep,
      this.sentence, this.cost, this.keys);
    this.button = element('button', { id: 'lesson-toggle', type: 'button', 'aria-controls': 'lesson' }, 'Lecția (C)');
    this.button.addEventListener('pointerdown', (event) => event.preventDefault());  // the canvas keeps the focus
    this.button.addEventListener('click', () => this.toggle());
    document.body.append(this.root, this.button);
  }

  onKey(event) {
    if (event.code !== 'KeyC' || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!event.repeat) this.toggle();
  }

  toggle() {
    this.chosen = this.mode === 'hidden';
    // The page fits the picture again, and asks room() where the panel goes.
    window.dispatchEvent(new Event('resize'));
  }

  // Where the panel goes in a window of this size, given the room the page's arrangement
  // leaves it (`free`: { beside, under }, from layout.js), and the room the picture and its
  // buttons must give up for it: { width, height } taken from the window.
  room(free) {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const upright = height > width;
    let mode;
    let room = { width: 0, height: 0 };
    if (upright) {
      const shown = this.chosen ?? free.under >= MIN_HEIGHT;
      mode = shown ? 'below' : 'hidden';
      if (shown && free.under < MIN_HEIGHT) room = { width: 0, height: MIN_HEIGHT - Math.max(0, free.under) };
    } else {
      const shown = this.chosen ?? free.beside >= MIN_WIDTH;
      mode = shown ? 'beside' : 'hidden';
      if (shown) {
        const wanted = free.beside >= MIN_WIDTH ? free.beside : Math.max(MIN_WIDTH, width * 0.34);
        room = { width: Math.round(Math.min(MAX_WIDTH, wanted, width - 160)), height: 0 };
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
    // The button stands in the panel's corner, or where the picture leaves black: at the
    // right, under the picture and its lines, or above it.
    this.fitCode();
    const style = this.button.style;
    style.top = style.bottom = '';
    if (this.mode === 'below') {
      style.top = `${Math.ceil(bottom) + 10}px`;
    } else if (this.mode === 'hidden' && picture) {
      const { offsetWidth: w, offsetHeight: h } = this.button;
      const rightFree = window.innerWidth - picture.right >= w + 12;
      if (!rightFree && window.innerHeight - bottom >= h + 4) [style.top, style.bottom] = ['auto', '2px'];
      else if (!rightFree && picture.top >= h + 4) style.top = '2px';
    }
  }

  // A hidden panel only keeps the latest view, which it shows once it is shown again: a
  // change to the page, even out of sight, makes the browser work on its next frame.
  show(lesson) {
    this.lesson = lesson;
    if (!this.root.hidden) this.render(lesson);
  }

  // Only what differs from the view shown is changed: every change costs the browser a
  // layout, a paint and a raster of what it covers, several times a second.
  render(lesson) {
    const preview = Boolean(lesson.preview);
    const active = Boolean(lesson.active);
    this.root.classList.toggle('between-lessons', !active && !preview);
    setHidden(this.keys, active || preview);
    for (const part of [this.variables, this.vector, this.legend, this.counts, this.sentence]) setHidden(part, !active);
    if (!active) {
      // Between lessons; or, in preview, the method the menu highlights: its code and its
      // cost, before it runs.
      setText(this.title, preview ? lesson.title : 'Lecția');
      this.setListing(preview ? lesson.listing || [] : []);
      this.markRunning(0, 0);
      setText(this.sentence, '');
      setHidden(this.replayStep, true);
      setHidden(this.cost, !preview);
      setItems(this.cost, preview ? lesson.cost || [] : [], 'li');
      return;
    }
    setText(this.title, lesson.title);
    this.setListing(lesson.listing || []);
    this.markRunning(lesson.runningLine, lesson.runningLast);
    setItems(this.variables, (lesson.variables || []).map(([name, value]) => `${name} = ${value}`), 'span', 'variable');
    this.showVector(lesson);
    setText(this.counts, lesson.counts);
    setHidden(this.replayStep, !lesson.replayStep);
    setText(this.replayStep, lesson.replayStep || '');
    setText(this.sentence, lesson.sentence);
    setHidden(this.cost, !lesson.finished);
    setItems(this.cost, lesson.finished ? lesson.cost : [], 'li');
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

  // The listing is laid out again only when another method's comes.
  setListing(lines) {
    const key = lines.join('\n');
    if (key === this.listingKey) return;
    this.listingKey = key;
    this.code.replaceChildren(...lines.map((line, i) => element('span', { class: 'line', 'data-line': String(i + 1) }, line)));
    this.code.parentElement.hidden = lines.length === 0;
    this.codeColumns = Math.max(1, ...lines.map((line) => [...line].length));
    this.fitCode();
  }

  // The code as large as lets its longest line fit the panel's width, within reason.
  fitCode() {
    const width = this.code.parentElement.clientWidth - 16;
    if (this.root.hidden || width <= 0 || !this.codeColumns) return;
    const size = Math.max(9, Math.min(15, Math.floor(width / (this.codeColumns * 0.61))));
    this.code.style.fontSize = `${size}px`;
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
  const only = el.firstChild;
  if (only && only === el.lastChild && only.nodeType === Node.TEXT_NODE && text) only.nodeValue = text;
  else el.textContent = text;
}

function setHidden(el, hidden) {
  if (el.hidden !== hidden) el.hidden = hidden;
}

// The children of `list` as one `tag` a text, kept where they are and changed only where
// the text differs.
function setItems(list, texts, tag, className = '') {
  while (list.children.length > texts.length) list.lastElementChild.remove();
  while (list.children.length < texts.length) list.append(element(tag, className ? { class: className } : {}));
  texts.forEach((text, i) => setText(list.children[i], text));
}
