// The menu for a thumb: where the picture is shown smaller than 0.9 of its 640 by 480, its
// items' rows are too close for a finger, so the page also offers the items of the menu
// that waits for its key as large buttons, each with its name and its status line's
// description, in the lesson panel's place. The items are the program's, as it shows them
// (algoritmi_shown_menu): any menu it shows gets its buttons. A button runs its item as
// the keys do, the arrows to it and Enter. While a number is typed for an item, one button
// leaves the entry with the vector, or the searched value, as it was.
import { eventsOfPress } from './keys.js';

export const THUMB_SCALE = 0.9;

// The program, when it waits for a key with nothing queued for it.
function waitingProgram() {
  const program = window.algoritmi;
  if (!program || !program.waitingForKey || program.pageEvents.length) return null;
  return typeof program._algoritmi_shown_menu === 'function' ? program : null;
}

// The menu that waits for its key: { current, items: [{ label, description }] }, or null.
export function shownMenu(program = waitingProgram()) {
  if (!program) return null;
  return JSON.parse(program.UTF8ToString(program._algoritmi_shown_menu()));
}

// The presses that move the highlight from the menu's item to `item` (1 up) and run it.
export function pressesToRun(program, item) {
  const steps = program._algoritmi_menu_steps_to(item);
  const arrow = steps < 0 ? 'ArrowUp' : 'ArrowDown';
  const events = [];
  for (let i = 0; i < Math.abs(steps); i++) events.push(...eventsOfPress(arrow, ''));
  events.push(...eventsOfPress('Enter', 'Enter'));
  return events;
}

export class ThumbMenu {
  // `press(events)` gives the program its keys; `onChange()` lays the page out again when
  // the buttons come or go; `spoken` hears the highlighted item.
  constructor({ canvas, press, onChange, spoken }) {
    this.canvas = canvas;
    this.press = press;
    this.onChange = onChange;
    this.spoken = spoken;
    this.root = document.createElement('nav');
    this.root.id = 'thumb-menu';
    this.root.setAttribute('aria-label', 'Meniul');
    this.root.hidden = true;
    this.list = document.createElement('div');
    this.list.className = 'items';
    this.leave = document.createElement('button');
    this.leave.type = 'button';
    this.leave.id = 'thumb-leave';
    this.leave.textContent = 'Renunț la introducere';
    this.leave.setAttribute('title', 'Înapoi la meniu, cu vectorul neschimbat');
    this.leave.addEventListener('pointerdown', (event) => event.preventDefault());  // the picture keeps the focus
    this.leave.addEventListener('click', () => this.leaveEntry());
    this.root.append(this.list, this.leave);
    document.body.append(this.root);
    this.shownKey = '';
    this.spokenItem = '';
    this.wanted = false;
    this.leaving = 0;
  }

  // Whether the picture is shown small enough for the buttons, and where they go: the
  // panel's box, or none.
  small() {
    return this.canvas.clientWidth > 0 && this.canvas.clientWidth < 640 * THUMB_SCALE;
  }

  // Looks at the program again: at its key waits the buttons follow what it shows.
  update() {
    const program = window.algoritmi;
    if (!program || typeof program._algoritmi_shown_menu !== 'function') return this.showNothing();
    // Between two key waits of the menu the buttons stay as they are; once the program runs
    // on for longer (an item's screen, a demonstration), they go.
    if (!program.waitingForKey) {
      if (!this.leaving) this.leaving = setTimeout(() => {
        this.leaving = 0;
        if (!window.algoritmi?.waitingForKey) this.showNothing();
      }, 150);
      return;
    }
    const menu = shownMenu(program);
    const entering = program._algoritmi_enters_number() === 1;
    if (menu) {
      const item = menu.items[menu.current - 1];
      const key = `${menu.current}:${item.label}`;
      if (key !== this.spokenItem) this.spoken.menuItem(item.label, item.description);
      this.spokenItem = key;
    } else {
      this.spokenItem = '';
    }
    this.render(menu, entering);
  }

  showNothing() {
    this.spokenItem = '';
    this.render(null, false);
  }

  render(menu, entering) {
    const key = menu ? JSON.stringify(menu.items) : entering ? 'entry' : '';
    const wanted = key !== '' && this.small();
    if (menu && key === this.shownKey) this.markCurrent(menu.current);
    if (key !== this.shownKey) {
      this.shownKey = key;
      this.list.replaceChildren(...(menu ? menu.items.map((item, i) => this.button(item, i + 1)) : []));
      this.leave.hidden = !entering;
      if (menu) this.markCurrent(menu.current);
    }
    if (wanted !== this.wanted) {
      this.wanted = wanted;
      this.onChange();  // which places the buttons, or hides them
    }
  }

  button(item, n) {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.item = String(n);
    const name = document.createElement('span');
    name.className = 'name';
    name.textContent = item.label;
    const description = document.createElement('span');
    description.className = 'description';
    description.textContent = item.description;
    button.append(name, ' ', description);
    button.addEventListener('pointerdown', (event) => event.preventDefault());  // the picture keeps the focus
    button.addEventListener('click', () => this.run(n));
    return button;
  }

  markCurrent(current) {
    for (const button of this.list.children) {
      const here = Number(button.dataset.item) === current;
      if (button.classList.contains('current') !== here) button.classList.toggle('current', here);
      if (here) button.setAttribute('aria-current', 'true');
      else button.removeAttribute('aria-current');
    }
  }

  run(item) {
    const program = waitingProgram();
    if (!program || !shownMenu(program)) return;
    this.press(pressesToRun(program, item));
  }

  // The entry ends at the next key, which it would otherwise ignore.
  leaveEntry() {
    const program = waitingProgram();
    if (!program || program._algoritmi_enters_number() !== 1) return;
    program._algoritmi_leave_number_entry();
    this.press(eventsOfPress('Escape', 'Escape'));
  }

  // Into the box the lesson panel takes (or would take), over it.
  place(box) {
    // Where the panel is hidden there is no place for them: the taps on the picture remain.
    const shown = this.wanted && box !== null && box.height >= 52;
    if (this.root.hidden === shown) this.root.hidden = !shown;
    if (!shown) return;
    Object.assign(this.root.style, { left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`,
      height: `${box.height}px` });
  }
}
