// What the program draws over its picture, in HTML over the canvas: the badge while frozen
// (the move, the keys that step) or for two seconds after a change of pace, music or vector, and
// the help that lists every key. The program says what (window.algoritmiDisplay); this
// puts it where the desktop's window puts it: in the black bar left of the picture when
// one is wide enough, else over the picture's top left corner, where no demonstration
// draws, its letters 15 of the picture's 480 rows high.

// On a touch screen the badge names the buttons that step, and the help begins with them.
const TOUCH_WORDS = { 'Spațiu ▶': '▶ pas', '← înapoi': '◀ înapoi' };
const TOUCH_HELP = 'Butoanele: ↑ ↓ și Enter (sau o atingere pe un rând) aleg din meniu; cifrele și ← scriu numere; '
  + 'E exersează metoda aleasă; Pauză sau o atingere a imaginii opresc și fac un pas; ◀ ▶ înapoi și înainte o mutare; '
  + '− + viteza; M muzica; Esc iese. O atingere închide acest ajutor.';
// Letters no smaller than this on a touch screen, in CSS pixels.
const TOUCH_LEAST = 13;

// The free box of the picture, in its own 640 by 480 pixels.
const BOX = { left: 2, top: 2, width: 76, height: 84 };

export class PageDisplay {
  constructor(stage, canvas) {
    this.canvas = canvas;
    this.badge = document.createElement('div');
    this.badge.id = 'badge';
    this.badge.hidden = true;
    // Seen, not read: spoken.js says the freeze and the notices once, not at every step.
    this.badge.setAttribute('aria-hidden', 'true');
    this.help = document.createElement('div');
    this.help.id = 'help';
    this.help.hidden = true;
    this.help.setAttribute('role', 'dialog');
    this.help.setAttribute('aria-label', 'Tastele programului');
    this.help.tabIndex = 0;  // its list scrolls where the picture is small
    stage.append(this.badge, this.help);
  }

  // `badge`: its lines, one a line; `frozen`: the first is the heading; `help`: the title,
  // then the key guide's rows, their cells parted by tabs.
  show(badge, frozen, help) {
    const lines = badge.split('\n').filter((line) => line !== '');
    const touch = window.matchMedia('(pointer: coarse)').matches;
    this.badge.replaceChildren(...lines.map((line, i) => {
      const div = document.createElement('div');
      div.textContent = touch ? TOUCH_WORDS[line] || line : line;
      if (i === 0 && frozen) div.className = 'heading';
      return div;
    }));
    this.badge.hidden = lines.length === 0 || help !== '';
    const rows = help.split('\n').filter((row) => row !== '');
    if (rows.length) {
      const title = document.createElement('p');
      title.textContent = rows[0];
      // A touch screen has buttons, not keys: they are named first.
      const buttons = document.createElement('p');
      buttons.className = 'touch-only';
      buttons.textContent = TOUCH_HELP;
      const table = document.createElement('table');
      for (const row of rows.slice(1)) {
        const tr = table.insertRow();
        for (const cell of row.split('\t')) tr.insertCell().textContent = cell;
      }
      this.help.replaceChildren(title, buttons, table);
    }
    this.help.hidden = rows.length === 0;
    this.place();
  }

  // Where the picture lies on the page now; called again whenever the page is laid out anew.
  place() {
    const picture = this.canvas.getBoundingClientRect();
    const touch = window.matchMedia('(pointer: coarse)').matches;
    // On a touch screen, letters large enough to read: the badge as much larger as needs.
    const scale = Math.max(picture.height / 480, touch ? TOUCH_LEAST / 15 : 0);
    Object.assign(this.badge.style, {
      top: `${picture.top + BOX.top * scale}px`,
      width: `${BOX.width * scale}px`,
      fontSize: `${Math.ceil(15 * scale)}px`,
      lineHeight: `${16 * scale}px`,
      padding: `${2 * scale}px ${2 * scale}px ${2 * scale}px ${4 * scale}px`,
    });
    // A line the box cannot hold, as a notice's long word, widens the badge to the right.
    const border = this.badge.offsetWidth - this.badge.clientWidth;
    const width = Math.max(BOX.width * scale, this.badge.scrollWidth + border);
    const left = picture.left >= width + 2 * BOX.left * scale ? (picture.left - width) / 2 : picture.left + BOX.left * scale;
    Object.assign(this.badge.style, { left: `${left}px`, width: `${width}px` });
    const margin = Math.max(1, picture.height * 0.03);
    if (touch && picture.height / 40 < TOUCH_LEAST) {
      // Over the whole window, where the picture is too small for readable letters.
      Object.assign(this.help.style, { left: '8px', top: '8px', width: `${window.innerWidth - 16}px`,
        height: `${window.innerHeight - 16}px`, fontSize: `${TOUCH_LEAST}px` });
      return;
    }
    Object.assign(this.help.style, {
      left: `${picture.left + margin}px`,
      top: `${picture.top + margin}px`,
      width: `${picture.width - 2 * margin}px`,
      height: `${picture.height - 2 * margin}px`,
      fontSize: `${Math.max(touch ? TOUCH_LEAST : 8, picture.height / 40)}px`,
    });
  }
}
