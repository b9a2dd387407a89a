// What a lesson takes away from the page: "Descarcă GIF" (and F9) downloads the demonstration
// as an animated GIF from the move shown on, its frames made by the program as the desktop's
// and encoded here with gifenc; "Imagine PNG" (and Print Screen, or F10 in an animation)
// saves the picture as the canvas shows it; and printing the page (its button "Fișă de lucru", or the browser's own print) gives a
// sheet without the buttons: the method's code as the panel shows it, the vector, and a table
// of the vector after each round of the method, its cells left empty for the student.

import { GIFEncoder } from './gifenc/gifenc.esm.js';

// The 16 colours of the VGA palette, as the program's framebuffer indexes them.
const VGA = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
  [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85],
  [255, 255, 255],
];

// The box of 640 by 480 indices where `now` differs from `before`; one pixel where nothing does.
function changedBox(before, now) {
  let left = 640, top = 480, right = -1, bottom = -1;
  for (let y = 0; y < 480; y++) {
    const row = y * 640;
    let x1 = 0;
    while (x1 < 640 && now[row + x1] === before[row + x1]) x1++;
    if (x1 === 640) continue;
    let x2 = 639;
    while (now[row + x2] === before[row + x2]) x2--;
    left = Math.min(left, x1);
    right = Math.max(right, x2);
    if (top === 480) top = y;
    bottom = y;
  }
  if (right < 0) return { left: 0, top: 0, width: 1, height: 1 };
  return { left, top, width: right - left + 1, height: bottom - top + 1 };
}

// gifenc puts every frame at the screen's corner: its image descriptor, after the 8 bytes
// of the frame's graphic control extension, gets the box's place.
function placeFrame(bytes, start, box) {
  const at = start + 8;
  if (bytes[at] !== 0x2c) throw new Error('no image descriptor where gifenc puts it');
  bytes[at + 1] = box.left & 0xff;
  bytes[at + 2] = box.left >> 8;
  bytes[at + 3] = box.top & 0xff;
  bytes[at + 4] = box.top >> 8;
}

function download(blob, name) {
  const link = element('a', { download: name, href: URL.createObjectURL(blob) });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// A file's name after the method (or the program) and the time.
function fileName(name, extension) {
  const kept = (name || '').replace(/[^A-Za-z0-9-]/g, '-') || 'algoritmi';
  return `${kept}-${stamp()}.${extension}`;
}

function element(name, attributes = {}, text = '') {
  const node = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text) node.textContent = text;
  return node;
}

// "2027-01-02-074509", the local time to the second, for a file's name.
function stamp(when = new Date()) {
  const two = (n) => String(n).padStart(2, '0');
  return `${when.getFullYear()}-${two(when.getMonth() + 1)}-${two(when.getDate())}-` +
    `${two(when.getHours())}${two(when.getMinutes())}${two(when.getSeconds())}`;
}

// The working vector, as the program gives it for the page's link; none before it runs.
function workingVector() {
  const program = window.algoritmi;
  if (!program || !(program.keyWaits > 0) || typeof program._algoritmi_vector_link !== 'function') return [];
  const fragment = program.UTF8ToString(program._algoritmi_vector_link());
  const match = /(?:^|&)v=([0-9,]*)/.exec(fragment);
  return match ? match[1].split(',').filter(Boolean).map(Number) : [];
}

// Fills the sheet from the lesson the panel shows (a method previewed at the menu, or the one
// running) and the working vector.
export function fillHandout(sheet, panel) {
  const lesson = panel.lesson || {};
  const method = lesson.active || lesson.preview ? lesson : null;
  const values = workingVector();
  const pseudocode = panel.pseudocode && (lesson.pseudocode || []).length > 0;
  const code = method ? (pseudocode ? lesson.pseudocode : lesson.listing) || [] : [];
  const title = element('h1', {}, method && code.length ? method.title : 'Algoritmi de sortare');
  const vector = element('p', { id: 'handout-vector' },
    values.length ? `Vectorul: ${values.join(' ')} (n = ${values.length})` : 'Vectorul: ');
  const listing = element('pre', { id: 'handout-code' }, code.length ? code.join('\n') : 'Alegeți o metodă în meniu.');
  const table = element('table', { id: 'handout-rounds' });
  const n = Math.max(values.length, 1);
  const head = element('tr');
  head.append(element('th', {}, ''));
  for (let i = 1; i <= n; i++) head.append(element('th', {}, `a[${i}]`));
  table.append(head);
  const start = element('tr');
  start.append(element('th', {}, 'la început'));
  for (let i = 0; i < n; i++) start.append(element('td', {}, values.length ? String(values[i]) : ''));
  table.append(start);
  // n − 1 rounds at most, each row for the student to fill in.
  for (let round = 1; round <= Math.max(n - 1, 1); round++) {
    const row = element('tr', { class: 'answer' });
    row.append(element('th', {}, `după runda ${round}`));
    for (let i = 0; i < n; i++) row.append(element('td'));
    table.append(row);
  }
  const notes = element('p', { id: 'handout-notes' }, 'Comparații: ______   Interschimbări / deplasări: ______');
  sheet.replaceChildren(title, vector, listing,
    element('h2', {}, 'Vectorul după fiecare rundă'), table, notes);
}

export function wireHandout({ panel, canvas, screen }) {
  const sheet = element('section', { id: 'handout', 'aria-hidden': 'true' });
  document.body.append(sheet);
  window.addEventListener('beforeprint', () => fillHandout(sheet, panel));

  const keepFocus = (button) => button.addEventListener('pointerdown', (event) => event.preventDefault());
  const print = document.getElementById('print-sheet');
  keepFocus(print);
  print.addEventListener('click', () => {
    fillHandout(sheet, panel);
    window.print();
    canvas.focus();
  });

  // The picture as the canvas shows it; the name at once, the file once the browser made it.
  const savePicture = (name) => {
    const file = fileName(name, 'png');
    const drawn = screen.canvas;
    const made = drawn.convertToBlob ? drawn.convertToBlob({ type: 'image/png' })
      : new Promise((resolve) => drawn.toBlob(resolve, 'image/png'));
    made.then((blob) => { if (blob) download(blob, file); });
    return `PNG descărcat: ${file}`;
  };
  window.algoritmiSavePicture = savePicture;
  const png = document.getElementById('save-png');
  keepFocus(png);
  png.addEventListener('click', () => {
    canvas.focus();
    document.getElementById('link-note').textContent = savePicture('');
  });

  // The program's frames of a demonstration, as it makes them for its GIF. After the first,
  // each holds only the box that changed, the frame before left standing around it, as the
  // desktop's GIF does: the same pictures in a fraction of the bytes and the time.
  let gif = null;
  window.algoritmiGif = {
    begin(name) {
      gif = { encoder: GIFEncoder(), name, frames: 0, shown: null };
    },
    frame(indices, delayMs) {
      if (!gif) return;
      if (!gif.shown) {
        gif.encoder.writeFrame(indices, 640, 480, { palette: VGA, delay: delayMs, repeat: 0, colorDepth: 4 });
      } else {
        const box = changedBox(gif.shown, indices);
        const sub = new Uint8Array(box.width * box.height);
        for (let y = 0; y < box.height; y++) {
          const from = (box.top + y) * 640 + box.left;
          sub.set(indices.subarray(from, from + box.width), y * box.width);
        }
        const before = gif.encoder.bytesView().length;
        gif.encoder.writeFrame(sub, box.width, box.height, { delay: delayMs, dispose: 1, colorDepth: 4 });
        placeFrame(gif.encoder.bytesView(), before, box);
      }
      gif.shown = indices;
      gif.frames++;
    },
    end() {
      if (!gif) return '';
      gif.encoder.finish();
      const file = fileName(gif.name, 'gif');
      download(new Blob([gif.encoder.bytes()], { type: 'image/gif' }), file);
      gif = null;
      return `GIF descărcat: ${file}`;
    },
  };
}
