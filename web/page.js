// The page around the program: loads its data into the program's file system, passes the
// keyboard and the buttons on, plays the music, fits the picture to the window, and starts
// the program again once it has ended.
import { eventsOfButton, eventsOfKey, forgetHeldKeys, isFullScreenKey, noteKeyUp } from './keys.js';
import { PageMusic } from './music.js';
import { PageDisplay } from './badge.js';

const DATA_FILES = ['LITT.CHR', 'LCOM.CHR', 'atomix.mod', 'circ.mod'];

const canvas = document.getElementById('screen');
const note = document.getElementById('note');
const endedLine = document.getElementById('ended');
const again = document.getElementById('again');
const touchKeys = document.getElementById('touch-keys');
const helpButton = document.getElementById('help-button');
const display = new PageDisplay(document.getElementById('stage'), canvas);
window.algoritmiDisplay = (badge, frozen, help) => display.show(badge, frozen, help);

const music = new PageMusic();
let program = null;
let ended = false;
let data = null;

function loadData() {
  return Promise.all(DATA_FILES.map(async (name) => {
    const response = await fetch(`data/${name}`);
    if (!response.ok) throw new Error(`data/${name}: ${response.status}`);
    return [name, new Uint8Array(await response.arrayBuffer())];
  }));
}

async function start() {
  ended = false;
  endedLine.hidden = true;
  fit();
  canvas.focus();
  const files = await (data ||= loadData());
  program = {
    canvas,
    pageEvents: [],
    preRun: [(module) => {
      module.FS.mkdir('/data');
      for (const [name, bytes] of files) module.FS.writeFile(`/data/${name}`, bytes);
    }],
    onProgramEnd: () => end(),
    playMusic: (bytes, loops) => music.play(bytes, loops),
    stopMusic: () => music.stop(),
    muteMusic: (muted) => music.setMuted(muted),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  window.algoritmi = program;
  createAlgoritmi(program);
}

// As the desktop's window closes, the picture goes: a black canvas and the line under it.
function end() {
  ended = true;
  display.show('', false, '');
  music.stop();
  const context = canvas.getContext('2d', { alpha: false });
  context.fillStyle = '#000';
  context.fillRect(0, 0, canvas.width, canvas.height);
  endedLine.hidden = false;
  fit();
  again.focus();
}

function deliver(events) {
  if (!program || ended) return;
  program.pageEvents.push(...events);
  if (program.wakeProgram) program.wakeProgram();
}

function firstGesture() {
  if (!music.started) {
    music.unlock();
    note.hidden = true;
    fit();
  }
}

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else document.documentElement.requestFullscreen().catch(() => {});
}

// The largest 4:3 picture the window holds beside the lines under it.
function fit() {
  const below = [note, endedLine, touchKeys].reduce((sum, el) => sum + (el.hidden ? 0 : el.offsetHeight + 6), 0);
  const scale = Math.max(0.25, Math.min(window.innerWidth / 640, (window.innerHeight - below) / 480));
  canvas.style.width = `${Math.floor(640 * scale)}px`;
  canvas.style.height = `${Math.floor(480 * scale)}px`;
  display.place();
}

window.addEventListener('keydown', (event) => {
  firstGesture();
  if (isFullScreenKey(event)) {
    event.preventDefault();
    if (!event.repeat) toggleFullScreen();
    return;
  }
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
document.addEventListener('fullscreenchange', fit);

canvas.addEventListener('pointerdown', () => {
  firstGesture();
  canvas.focus();
});
for (const button of [...touchKeys.querySelectorAll('button'), helpButton]) {
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();  // the canvas keeps the focus
    firstGesture();
    if (ended) start();
    else deliver(eventsOfButton(button));
  });
}
again.addEventListener('click', () => {
  firstGesture();
  start();
});

// What the page's tests and benchmark look at.
window.algoritmiPage = {
  get program() { return program; },
  get ended() { return ended; },
  musicLevel: () => music.level(),
  get tracksStarted() { return music.tracksStarted || 0; },
  get playing() { return music.wanted !== null; },
};

start();
