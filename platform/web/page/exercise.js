// An exercise over the picture, in HTML as the badge is: the box over the bottom of the
// picture with the question, what a wrong answer was told and, at the end, the summary; the
// marks under the bars (the arrows' marker, the bars picked, the right answer framed); and
// the buttons that answer it on a touch screen (Da and Nu, the halves of a search, the digits
// of a count), each giving the key a keyboard gives. A tap on a bar picks it, as its digit
// does. At the end, a button copies the result's line for the teacher. The program says what
// to show (window.algoritmiExercise, from the console's ExerciseDisplay).
import { eventsOfPress } from './keys.js';

// A bar's middle column, in the picture's 640 by 480 pixels, and the width a tap may miss by.
const barMiddle = (position) => 50 * position + 35;
const TAP_REACH = 25;

const BUTTONS = {
  yesno: [['Da', 'KeyD', 'd'], ['Nu', 'KeyN', 'n']],
  side: [['◀ stânga', 'ArrowLeft', ''], ['aici se încheie', 'Enter', 'Enter'], ['dreapta ▶', 'ArrowRight', '']],
  count: [...'1234567890'].map((d) => [d, `Digit${d}`, d]).concat([['⌫', 'Backspace', 'Backspace'], ['Enter', 'Enter', 'Enter']]),
};

export class PageExercise {
  // `press(events)` gives the program its keys.
  constructor(stage, canvas, press) {
    this.canvas = canvas;
    this.press = press;
    this.state = { active: false, lines: [], earlier: [], answers: '', picked: [], answer: [], marker: 0, summary: false, result: '' };
    this.box = document.createElement('div');
    this.box.id = 'exercise';
    this.box.hidden = true;
    this.box.setAttribute('role', 'status');
    this.box.setAttribute('aria-live', 'polite');
    this.marks = document.createElement('div');
    this.marks.id = 'exercise-marks';
    stage.append(this.box, this.marks);
    // Before the page's own taps: a tap on a bar answers the question that waits for one.
    canvas.addEventListener('click', (event) => {
      if (this.state.answers !== 'bars' || canvas.clientWidth === 0) return;
      const x = (event.offsetX * 640) / canvas.clientWidth;
      const position = this.barAt(x);
      event.stopImmediatePropagation();
      if (position > 0) this.press(eventsOfPress(`Digit${position % 10}`, String(position % 10)));
    }, true);
  }

  // The bar whose column the picture's column `x` lies on, 1 to 10; 0 for none.
  barAt(x) {
    const position = Math.round((x - 35) / 50);
    if (position < 1 || position > 10 || Math.abs(x - barMiddle(position)) > TAP_REACH) return 0;
    return position;
  }

  show(state) {
    this.state = state;
    const rows = [];
    state.earlier.forEach((line, i) => rows.push(this.row(line, i === 0 ? 'wrong' : 'earlier')));
    state.lines.forEach((line, i) => {
      let kind = '';
      if (i === 0) kind = state.summary ? 'heading' : state.wrong ? 'wrong' : state.lines.length === 1 ? 'right' : 'heading';
      rows.push(this.row(line, kind));
    });
    if (state.answers === 'bars') rows.push(this.row('Sau atinge barele pe imagine.', 'earlier'));
    const buttons = BUTTONS[state.answers] || [];
    if (buttons.length) {
      const row = document.createElement('div');
      row.className = 'answers';
      for (const [label, code, key] of buttons) row.append(this.button(label, () => this.press(eventsOfPress(code, key))));
      rows.push(row);
    }
    if (state.summary && state.result) {
      const row = document.createElement('div');
      row.className = 'answers';
      const copied = document.createElement('span');
      row.append(this.button('Copiază rezultatul', () => {
        const done = () => { copied.textContent = ' Copiat.'; };
        if (navigator.clipboard) navigator.clipboard.writeText(state.result).then(done, () => { copied.textContent = ` ${state.result}`; });
        else copied.textContent = ` ${state.result}`;
      }), copied);
      rows.push(row);
    }
    this.box.replaceChildren(...rows);
    this.box.hidden = rows.length === 0;
    this.place();
  }

  row(text, kind) {
    const div = document.createElement('div');
    div.textContent = text;
    if (kind) div.className = kind;
    return div;
  }

  button(label, act) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = label;
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();  // the picture keeps the focus
      act();
    });
    button.addEventListener('click', (event) => {
      if (event.detail === 0) act();  // a keyboard's or a screen reader's press
      this.canvas.focus();
    });
    return button;
  }

  // Where the picture lies on the page now; called again whenever the page is laid out anew.
  place() {
    const picture = this.canvas.getBoundingClientRect();
    const scale = picture.height / 480;
    Object.assign(this.box.style, {
      left: `${picture.left + 8 * scale}px`,
      width: `${picture.width - 16 * scale}px`,
      bottom: `${window.innerHeight - picture.bottom + 2 * scale}px`,
      fontSize: `${Math.ceil(15 * scale)}px`,
      padding: `${5 * scale}px ${6 * scale}px`,
    });
    const marks = [];
    const mark = (position, className, top, height) => {
      const div = document.createElement('div');
      div.className = className;
      Object.assign(div.style, {
        left: `${picture.left + (barMiddle(position) - 12) * scale}px`,
        top: `${picture.top + top * scale}px`,
        width: `${24 * scale}px`,
        height: `${height * scale}px`,
      });
      marks.push(div);
    };
    for (const position of this.state.answer) mark(position, 'answer', 2, 224);
    for (const position of this.state.picked) mark(position, 'picked', 243, 3);
    if (this.state.marker) mark(this.state.marker, 'marker', 233, 8);
    this.marks.replaceChildren(...marks);
  }
}
