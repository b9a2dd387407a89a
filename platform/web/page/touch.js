// The page on a touch screen: its buttons give the program's keys, a tap on a menu item
// moves the highlight there and runs it with the same arrows and Enter a keyboard gives, a
// tap on a frozen animation runs it one move on, a tap ends "press any key" and closes the
// help, ◀ at a closing prompt goes back a move, and Esc tapped at the main menu asks first,
// since it ends the program (in "Alte metode" it goes back to the main menu). No button ever
// takes the focus from the picture.
import { eventsOfButton, eventsOfPress } from './keys.js';
import { pressesToRun } from './thumb_menu.js';

// The program as the page runs it, and whether it waits for a key with nothing queued: a
// tap acts only then, so the highlight it starts from is the one on the screen.
function idleProgram() {
  const program = window.algoritmi;
  if (!program || !program.waitingForKey || program.pageEvents.length) return null;
  return typeof program._algoritmi_at_menu === 'function' ? program : null;
}

// Whether the menu waits for its next key, with nothing queued for it.
export function atMenu() {
  const program = idleProgram();
  return program !== null && program._algoritmi_at_menu() === 1;
}

// Which menu waits for its next key, with nothing queued for it: 1 the main menu, 2 "Alte
// metode", 0 none.
export function menuPage() {
  const program = idleProgram();
  if (program === null || program._algoritmi_at_menu() !== 1) return 0;
  return typeof program._algoritmi_menu_page === 'function' ? program._algoritmi_menu_page() : 1;
}

// The presses that move the menu's highlight to the item under the picture's point (x, y)
// and run it; none when the menu is not waiting or the point is on no item.
function menuTapPresses(program, x, y) {
  if (program._algoritmi_at_menu() !== 1) return [];
  const item = program._algoritmi_menu_item_at(x, y);
  return item < 1 ? [] : pressesToRun(program, item);
}

// `press(events)` gives the program its keys (or starts it again once it has ended),
// `gesture()` lets the music sound, `toggleFullScreen()` goes to full screen and back.
export function wireTouch({ canvas, press, gesture, toggleFullScreen }) {
  const question = document.getElementById('leave-question');
  const keys = document.getElementById('touch-keys');

  const act = (button) => {
    if (button.dataset.action) return;  // on its click: full screen, which only a click may ask, or a dialog
    if (button.dataset.code === 'Escape' && menuPage() === 1) {
      question.showModal();
      return;
    }
    // ◀ at a demonstration's closing prompt goes back a move, as Left does in its animation
    // (the key Left ends the prompt, as any key does); the program hears of it at once.
    const program = idleProgram();
    if (button.dataset.area === 'back' && program && program._algoritmi_back_from_prompt?.() === 1) {
      press([{ kind: 'window' }]);
      return;
    }
    press(eventsOfButton(button));
  };
  for (const button of keys.querySelectorAll('button')) {
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();  // the picture keeps the focus
      gesture();
      act(button);
    });
    button.addEventListener('click', (event) => {
      gesture();
      if (button.dataset.action === 'full-screen') toggleFullScreen();
      else if (event.detail === 0) act(button);  // a screen reader's or a keyboard's press, no pointer's
      canvas.focus();
    });
  }

  // A browser lets a page sound only once a tap has ended, not as it begins.
  document.addEventListener('click', gesture, true);

  canvas.addEventListener('click', (event) => {
    const program = window.algoritmi;
    if (!program || program.pageEvents.length || canvas.clientWidth === 0) return;
    if (program.frozen) {
      press(eventsOfPress('Space', ' '));  // frozen, Space runs the animation one move on
      return;
    }
    if (!idleProgram()) return;
    if (program._algoritmi_at_menu() !== 1) {
      // "Press any key" and the information screen end at a tap, as at a key; a number's
      // entry takes its digits from the buttons only.
      if (program._algoritmi_enters_number?.() !== 1) press(eventsOfPress('Space', ' '));
      return;
    }
    const x = Math.floor((event.offsetX * 640) / canvas.clientWidth);
    const y = Math.floor((event.offsetY * 480) / canvas.clientHeight);
    const events = menuTapPresses(program, x, y);
    if (events.length) press(events);
  });

  // The help over the picture closes at a tap, as at any key (F1 is one the program swallows).
  // Only a tap that begins on the help: the one that opened it ends on it too.
  const help = document.getElementById('help');
  if (help) {
    let begun = false;
    help.addEventListener('pointerdown', () => { begun = true; });
    help.addEventListener('click', () => {
      if (begun && !help.hidden) press(eventsOfPress('F1', ''));
      begun = false;
    });
  }

  // The question keeps its keys to itself; Esc or "Nu" closes it, "Da" ends the program.
  question.addEventListener('keydown', (event) => event.stopPropagation());
  document.getElementById('leave-yes').addEventListener('click', () => {
    question.close();
    if (menuPage() === 1) press(eventsOfPress('Escape', 'Escape'));
  });
  document.getElementById('leave-no').addEventListener('click', () => question.close());
  question.addEventListener('close', () => canvas.focus());
}
