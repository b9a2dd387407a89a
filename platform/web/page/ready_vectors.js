// The ready vectors from the page: a button beside "Copiază linkul", or among the touch
// keys, opens a choice of the five the menu's digits 1 to 5 make (sorted ascending or
// descending, all equal, with repeated values, random), and the one chosen gives the program
// that digit as the keyboard would, once the menu waits for a key. Anywhere else the digit
// would be a number typed or a key dropped, so the choice says where it works instead.
import { eventsOfPress } from './keys.js';
import { atMenu } from './touch.js';

// `press(events)` gives the program its keys, `gesture()` lets the music sound.
export function wireReadyVectors({ canvas, press, gesture }) {
  const dialog = document.getElementById('vector-choice');
  const elsewhere = document.getElementById('vector-elsewhere');
  for (const opener of document.querySelectorAll('[data-action="ready-vector"]')) {
    opener.addEventListener('pointerdown', (event) => event.preventDefault());  // the picture keeps the focus
    // On the click, so that the tap that opens the choice never lands on one of its buttons.
    opener.addEventListener('click', () => {
      gesture();
      elsewhere.hidden = true;
      dialog.showModal();
    });
  }
  for (const choice of dialog.querySelectorAll('button[data-digit]')) {
    choice.addEventListener('click', () => {
      if (!atMenu()) {
        elsewhere.hidden = false;
        return;
      }
      dialog.close();
      const digit = choice.dataset.digit;
      press(eventsOfPress(`Digit${digit}`, digit));
    });
  }
  document.getElementById('vector-cancel').addEventListener('click', () => dialog.close());
  // The choice keeps its keys to itself; Esc closes it.
  dialog.addEventListener('keydown', (event) => event.stopPropagation());
  dialog.addEventListener('close', () => canvas.focus());
}
