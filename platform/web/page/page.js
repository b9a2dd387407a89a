// The page around the program: starts it (program_loader.js), passes the keyboard, the
// buttons and the taps on, plays the music, lays the page out for the window, starts the
// program again once it has ended, and says so when it cannot be loaded, with a button to
// try again.
import { eventsOfButton, eventsOfKey, forgetHeldKeys, isFullScreenKey, noteKeyUp } from './keys.js';
import { arrange, fit as fitArranged, freeRoom, touchScreen } from './layout.js';
import { wireHandout } from './handout.js';
import { wireLink } from './link.js';
import { PageMusic } from './music.js';
import { afterFirstMenu } from './offline.js';
import { PageDisplay } from './badge.js';
import { PageExercise } from './exercise.js';
import { LessonPanel } from './panel.js';
import { ProgramLoader } from './program_loader.js';
import { wireOtherMethods } from './other_methods.js';
import { wireReadyVectors } from './ready_vectors.js';
import { Spoken } from './spoken.js';
import { ThumbMenu } from './thumb_menu.js';
import { wireTouch } from './touch.js';

const TITLE = 'Algoritmi de sortare';

const canvas = document.getElementById('screen');
const note = document.getElementById('note');
const endedLine = document.getElementById('ended');
const again = document.getElementById('again');
const failedLine = document.getElementById('failed');
const retry = document.getElementById('retry');
const silentLine = document.getElementById('silent');
const helpButton = document.getElementById('help-button');
const exerciseButton = document.getElementById('exercise-button');
// The picture is drawn through an OffscreenCanvas where the browser has one: its frames go
// to the screen on their own, with no frame of the page around them, which costs the
// browser about half as much a frame. A canvas hands its drawing over once, so every run
// of the program draws through this one context.
const screen = canvas.transferControlToOffscreen
  ? canvas.transferControlToOffscreen().getContext('2d', { alpha: false })
  : canvas.getContext('2d', { alpha: false });
const display = new PageDisplay(document.getElementById('stage'), canvas);
const spoken = new Spoken(document.body, () => Boolean(program && !program.frozen && !program.waitingForKey));
window.algoritmiDisplay = (badge, frozen, help) => {
  display.show(badge, frozen, help);
  spoken.display(badge, frozen);
};
const muteButton = document.querySelector('#touch-keys [data-area="mute"]');
const fullScreenButton = document.querySelector('#touch-keys [data-area="full"]');
const exercise = new PageExercise(document.getElementById('stage'), canvas, (events) => deliver(events));
window.algoritmiExercise = (state) => exercise.show(state);

// What the page needs only after its first menu (the music and its player) is fetched once
// the worker that keeps it has taken the page, or once none will: fetched before, it would
// come over the line twice, to the page and to the worker. A first key does not wait for
// that longer than LATER_WAIT_MS.
const LATER_WAIT_MS = 3000;
let allowLater;
const laterAllowed = new Promise((resolve) => { allowLater = resolve; });
const mayFetchLater = () => Promise.race([laterAllowed, new Promise((resolve) => setTimeout(resolve, LATER_WAIT_MS))]);

const music = new PageMusic((file) => {
  silentLine.querySelector('span').textContent = file;
  silentLine.hidden = false;
  note.hidden = true;
  fit();
}, mayFetchLater);
const loader = new ProgramLoader();
const lessonPanel = new LessonPanel();
const thumbMenu = new ThumbMenu({ canvas, press: (events) => deliver(events), onChange: () => fit(), spoken });
lessonPanel.onPlaced = () => thumbMenu.place(lessonPanel.thumbBox());
let program = null;
let ended = false;
let laterAsked = false;
const offlineNote = document.getElementById('offline-note');
const loading = document.getElementById('loading');

// One program at a time: a start while one runs or is starting is ignored. Each run begins
// from the defaults, in the title and the player as in the program.
async function start() {
  if (loader.busy) return;
  ended = false;
  endedLine.hidden = true;
  failedLine.hidden = true;
  document.title = TITLE;
  music.reset();
  muteButton.setAttribute('aria-pressed', 'false');
  fit();
  canvas.focus();
  program = {
    canvas,
    screenContext: screen,
    pageEvents: [],
    // A track's bytes, or the path of a file the page is still fetching.
    playMusic: (track, loops) => music.play(typeof track === 'string' ? loader.comingFile(track) : track, loops),
    fileComing: (path) => loader.comingFile(path) !== null,
    stopMusic: () => music.stop(),
    muteMusic: (muted) => {
      music.setMuted(muted);
      muteButton.setAttribute('aria-pressed', String(muted));
    },
    showLesson: (lesson) => {
      lessonPanel.show(lesson);
      spoken.lesson(lesson);
    },
    onReport: () => followProgram(),
    showKeyGuide: (guide) => lessonPanel.showKeyGuide(guide),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  window.algoritmi = program;
  try {
    await loader.start(program, () => end());
    loading.hidden = true;
    if (!laterAsked) {
      // The first menu shows: what the page needs only after it comes now.
      laterAsked = true;
      // The player comes through the worker that keeps it; without one, at the first key.
      afterFirstMenu(() => { offlineNote.hidden = false; fit(); }).then((throughWorker) => {
        allowLater();
        loader.loadLater();
        if (throughWorker) music.load();
      });
    }
  } catch (failure) {
    program = null;
    window.algoritmi = null;
    loading.hidden = true;
    failedLine.querySelector('span').textContent = failure.file;
    failedLine.hidden = false;
    note.hidden = true;
    fit();
    retry.focus();
  }
}

// As the desktop's window closes, the picture goes: a black canvas and the line under it.
function end() {
  ended = true;
  display.show('', false, '');
  exercise.show({ active: false, lines: [], earlier: [], answers: '', picked: [], answer: [], marker: 0, summary: false, result: '' });
  music.stop();
  lessonPanel.show({ active: false });
  thumbMenu.showNothing();
  screen.fillStyle = '#000';
  screen.fillRect(0, 0, 640, 480);
  endedLine.hidden = false;
  fit();
  again.focus();
}

// At each key wait begun or ended, the thumb's menu follows what the program shows.
let seen = '';
function followProgram() {
  const now = `${program?.keyWaits}:${program?.waitingForKey}`;
  if (now === seen) return;
  seen = now;
  thumbMenu.update();
}

function deliver(events) {
  if (!program || ended) return;
  program.pageEvents.push(...events);
  if (program.wakeProgram) program.wakeProgram();
}

function firstGesture() {
  if (!music.started) {
    note.hidden = true;
    fit();
  }
  music.unlock();  // again after a touch that began before the browser let the page sound
  mayFetchLater().then(() => loader.loadLater());
}

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else document.documentElement.requestFullscreen().catch(() => {});
}

// The page laid out for the window: first where the lesson panel goes, in the room the
// picture and the buttons leave or in room taken from them, then the picture and the
// buttons in the rest.
function fit() {
  const touch = touchScreen();
  const free = freeRoom(arrange(window.innerWidth, window.innerHeight, touch), window.innerWidth, window.innerHeight);
  const room = lessonPanel.keepPicture(lessonPanel.room(free),
    (width) => arrange(window.innerWidth - width, window.innerHeight, touch).picture.height);
  fitArranged(room);
  lessonPanel.place();
  display.place();
  exercise.place();
  document.body.classList.add('laid-out');
}

// A page control that has the focus takes its own keys: Enter and Space press it.
function onPageControl(event) {
  const target = event.target;
  return target instanceof Element && target !== canvas && target.closest('button, a, input, select, textarea, [tabindex]') !== null;
}

window.addEventListener('keydown', (event) => {
  firstGesture();
  // Tab and Shift+Tab move the focus between the picture and the page's controls, as in
  // any page; the program never hears them.
  if (event.code === 'Tab' || event.key === 'Tab') {
    document.body.classList.add('keyboard-focus');
    return;
  }
  if (onPageControl(event) && ['Enter', 'NumpadEnter', 'Space'].includes(event.code)) return;
  if (isFullScreenKey(event)) {
    event.preventDefault();
    if (!event.repeat) toggleFullScreen();
    return;
  }
  if (failedLine.hidden === false) return;  // the keys are the page's, for its button
  if (ended) {
    if (!event.repeat && !event.ctrlKey && !event.metaKey && !event.altKey && !/^(Shift|Control|Alt|Meta)/.test(event.code)) {
      event.preventDefault();
      start();
    }
    return;
  }
  const { events, preventDefault } = eventsOfKey(event);
  if (preventDefault) event.preventDefault();
  deliver(events);
});
window.addEventListener('keyup', noteKeyUp);
window.addEventListener('blur', forgetHeldKeys);
window.addEventListener('resize', fit);
document.addEventListener('fullscreenchange', () => {
  fullScreenButton.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
  fit();
});
// A pointer's press shows no focus ring on the picture; a Tab shows it again.
window.addEventListener('pointerdown', () => document.body.classList.remove('keyboard-focus'), true);

canvas.addEventListener('pointerdown', () => {
  firstGesture();
  canvas.focus();
});
wireTouch({
  canvas,
  press: (events) => {
    if (ended) start();
    else deliver(events);
  },
  gesture: firstGesture,
  toggleFullScreen,
});
wireLink({ canvas });
wireHandout({ panel: lessonPanel, canvas, screen });
wireReadyVectors({
  canvas,
  press: (events) => {
    if (!ended) deliver(events);
  },
  gesture: firstGesture,
});
// "Descarcă GIF" is F9, which writes the GIF of the demonstration under way; away from an
// animation (a key wait, which F9 would end) it does nothing.
const gifButton = document.getElementById('save-gif');
const saveGif = () => {
  firstGesture();
  if (!ended && window.algoritmi && !window.algoritmi.waitingForKey) deliver(eventsOfButton(gifButton));
  else document.getElementById('link-note').textContent = 'GIF-ul se face în timpul unei demonstrații.';
};
gifButton.addEventListener('pointerdown', (event) => {
  event.preventDefault();  // the canvas keeps the focus
  saveGif();
});
gifButton.addEventListener('click', (event) => {
  if (event.detail === 0) saveGif();  // a keyboard's or a screen reader's press
});
wireOtherMethods({
  canvas,
  press: (events) => {
    if (!ended) deliver(events);
  },
  gesture: firstGesture,
});
const askForHelp = () => {
  firstGesture();
  if (ended) start();
  else deliver(eventsOfButton(helpButton));
};
helpButton.addEventListener('pointerdown', (event) => {
  event.preventDefault();  // the canvas keeps the focus
  askForHelp();
});
helpButton.addEventListener('click', (event) => {
  if (event.detail === 0) askForHelp();  // a keyboard's or a screen reader's press
});
// "Exersează": E at the menu, the highlighted method as an exercise.
exerciseButton.addEventListener('pointerdown', (event) => {
  event.preventDefault();  // the canvas keeps the focus
  firstGesture();
  if (ended) start();
  else deliver(eventsOfButton(exerciseButton));
});
exerciseButton.addEventListener('click', (event) => {
  if (event.detail === 0 && !ended) deliver(eventsOfButton(exerciseButton));
  canvas.focus();
});
again.addEventListener('click', () => {
  firstGesture();
  start();
});
retry.addEventListener('click', () => {
  firstGesture();
  start();
});

// What the page's tests and benchmark look at.
window.algoritmiPage = {
  get program() { return program; },
  screen,  // what the canvas shows, 640 by 480: getImageData reads it
  get ended() { return ended; },
  musicLevel: () => music.level(),
  get tracksStarted() { return music.tracksStarted || 0; },
  get playing() { return music.wanted !== null; },
  get muted() { return music.muted; },
  get soundRunning() { return music.context?.state === 'running'; },
  get musicPort() { return music.player?.processNode?.port || null; },  // the player's worklet's
  get musicReady() { return music.ready; },
  get musicRate() { return music.context?.sampleRate ?? null; },  // samples a second the player mixes  // the player has come and made its worklet
  get phase() { return loader.phase; },
  get instances() { return loader.instances; },
  get ends() { return loader.ends; },
  liveMemories: () => loader.liveMemories(),
  lessonPanel,
  exercise,
  thumbMenu,
  spoken,
  start,
};

start();
