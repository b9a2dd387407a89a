// The second menu, "Alte metode", from the page: a button beside "Vector gata…" gives the
// program the Right arrow while the main menu waits for a key, and the Left arrow while "Alte
// metode" does, as the keyboard would; anywhere else it does nothing, since there the arrows
// step through an animation. On a touch screen the arrow keys among the buttons do the same.
import { eventsOfPress } from './keys.js';
import { menuPage } from './touch.js';

// `press(events)` gives the program its keys, `gesture()` lets the music sound.
export function wireOtherMethods({ canvas, press, gesture }) {
  const button = document.getElementById('other-methods');
  button.addEventListener('pointerdown', (event) => event.preventDefault());  // the picture keeps the focus
  button.addEventListener('click', () => {
    gesture();
    const page = menuPage();
    if (page === 1) press(eventsOfPress('ArrowRight', ''));
    if (page === 2) press(eventsOfPress('ArrowLeft', ''));
    canvas.focus();
  });
}
