// What a screen reader hears of the program, in one live region out of sight: the lesson's
// sentence, the move and the freeze, the highlighted menu item and the notices. A running
// animation changes its sentence several times a second, more than can be spoken, so while
// it runs the region takes the latest sentence at most once every two seconds; frozen, or
// stepped on, it takes the move's at once. It hears every view, whether or not the panel
// is shown.

export const RUNNING_GAP_MS = 2000;

export class Spoken {
  // `running()`: whether an animation runs now, neither frozen nor at a key wait.
  constructor(parent, running) {
    this.running = running;
    this.region = document.createElement('div');
    this.region.id = 'spoken';
    this.region.className = 'out-of-sight';
    this.region.setAttribute('role', 'status');
    this.region.setAttribute('aria-live', 'polite');
    this.region.setAttribute('aria-atomic', 'true');
    parent.append(this.region);
    this.lastSpokenAt = -Infinity;
    this.pending = null;
    this.timer = 0;
    this.sentence = '';
    this.frozen = false;
    this.frozenText = '';
  }

  // A view of the lesson (see panel.js): its sentence, while a demonstration runs.
  lesson(lesson) {
    const sentence = lesson && lesson.active ? lesson.sentence || '' : '';
    if (sentence === this.sentence) return;
    this.sentence = sentence;
    if (!sentence) return;
    if (this.frozen) this.say(this.frozenWords());
    else this.sayRunning(sentence);
  }

  // The badge over the picture: frozen, its lines say the move; else a notice, if any.
  display(badge, frozen) {
    const lines = badge.split('\n').filter((line) => line !== '');
    if (frozen) {
      this.frozen = true;
      // "OPRIT, pasul 12 din 45": the heading and the move, not the keys that step.
      const move = lines.filter((line) => /^(pasul|din) /.test(line)).join(' ');
      this.frozenText = [lines[0] || '', move].filter((part) => part !== '').join(', ');
      this.say(this.frozenWords());
      return;
    }
    this.frozen = false;
    if (lines.length) this.sayNow(lines.join(', '));
  }

  // The menu's highlighted item, with its description.
  menuItem(label, description) {
    this.sayNow(`${label}: ${description}`);
  }

  // At once, but while an animation runs no sooner than its gap allows.
  sayNow(text) {
    if (this.running()) this.sayRunning(text);
    else this.say(text);
  }

  frozenWords() {
    return [this.frozenText, this.sentence].filter((part) => part !== '').join('. ');
  }

  // The latest sentence of a running animation, no sooner than RUNNING_GAP_MS after the
  // last one spoken.
  sayRunning(text) {
    this.pending = text;
    if (this.timer) return;
    const wait = this.lastSpokenAt + RUNNING_GAP_MS - performance.now();
    if (wait <= 0) {
      this.flush();
      return;
    }
    this.timer = setTimeout(() => {
      this.timer = 0;
      this.flush();
    }, wait);
  }

  flush() {
    if (this.pending === null) return;
    const text = this.pending;
    this.pending = null;
    this.put(text);
  }

  // At once: whatever was waiting to be spoken is overtaken.
  say(text) {
    if (this.timer) clearTimeout(this.timer);
    this.timer = 0;
    this.pending = null;
    this.put(text);
  }

  put(text) {
    this.lastSpokenAt = performance.now();
    // The same words again are still spoken: the region is emptied first.
    if (this.region.textContent === text) this.region.textContent = '';
    this.region.textContent = text;
  }
}
