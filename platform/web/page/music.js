// The background music in the page: chiptune3 (libopenmpt in an AudioWorklet) plays the
// module the program starts. The player is needed only from a first key on, so it is loaded
// after the first menu (load), with its sound device made and held suspended; a browser lets
// a page sound only after a gesture, and the first key or click then only resumes it
// (unlock), and the track the program wants plays. A track can be a module's bytes or the
// promise of them, while the page still fetches the file. A player that cannot be loaded
// leaves the page silent, and `onUnavailable` is told which of its files failed; the program
// runs on.
const PLAYER_SCRIPT = 'chiptune3/chiptune3.js';
const PLAYER_WORKLET = 'chiptune3/chiptune3.worklet.js';
const PROGRAM_SAMPLE_RATE = 14422;  // output samples a second the program asks its music kit for
// The module mixed as a PC's sound card mixes it, as the desktop's player does: each sample
// taken between its two neighbours, no emulation of the Amiga's sound chip (which costs some
// thirty times as much of a processor for a sound the program never had).
const PLAIN_MIXING = { interpolationFilter: 2, emulateAmiga: false };

export class PageMusic {
  // `mayFetch` resolves when the player's files may be asked for.
  constructor(onUnavailable = () => {}, mayFetch = () => Promise.resolve()) {
    this.mayFetch = mayFetch;
    this.context = null;
    this.player = null;
    this.playerClass = null;
    this.ready = false;
    this.wanted = null;
    this.muted = false;
    this.gestured = false;  // whether a key or a click let the page sound
    this.unavailable = null;  // the player's file that failed to load
    this.onUnavailable = onUnavailable;
  }

  get started() { return this.gestured; }

  // The player's files and the sound device, made ready unheard.
  load() {
    if (this.playerClass) return;
    this.playerClass = this.mayFetch().then(() => import(`./${PLAYER_SCRIPT}`)).then((module) => module.ChiptuneJsPlayer, (error) => {
      this.fail(PLAYER_SCRIPT, error);
      return null;
    });
    // Music needs no short latency: larger blocks wake the audio thread less than half as often.
    // The player mixes at the program's own rate, as the desktop's does (sound/
    // background_music.cpp): a third of the samples a sound card's rate would take, and the
    // same sound; the browser brings it to the card's rate. A browser that refuses the rate
    // mixes at its own.
    try {
      this.context = new AudioContext({ latencyHint: 'playback', sampleRate: PROGRAM_SAMPLE_RATE });
    } catch {
      this.context = new AudioContext({ latencyHint: 'playback' });
    }
    if (!this.gestured || this.unavailable) this.context.suspend().catch(() => {});
    // The output is tapped, so a test hears what the page plays.
    this.analyser = this.context.createAnalyser();
    this.analyser.fftSize = 2048;
    this.analyser.connect(this.context.destination);
    // The player loads its worklet itself and only logs a failure: it is watched here.
    const worklet = this.context.audioWorklet;
    const addModule = worklet.addModule.bind(worklet);
    worklet.addModule = (url, options) => addModule(url, options).catch((error) => {
      this.fail(PLAYER_WORKLET, error);
      throw error;
    });
    this.playerClass.then((ChiptuneJsPlayer) => {
      if (!ChiptuneJsPlayer || this.unavailable) return;
      this.player = new ChiptuneJsPlayer({ context: this.context, repeatCount: -1, ...PLAIN_MIXING });
      this.player.gain.connect(this.analyser);
      this.player.setVol(this.muted ? 0 : 1);
      this.player.onInitialized(() => {
        if (this.unavailable) return;
        this.ready = true;
        this.apply();
      });
    });
  }

  unlock() {
    this.gestured = true;
    this.load();
    if (this.context.state === 'suspended' && !this.unavailable) this.context.resume().catch(() => {});
  }

  fail(file, error) {
    if (this.unavailable) return;
    this.unavailable = file;
    this.ready = false;
    this.player = null;
    // A page that plays nothing keeps no sound device running.
    if (this.context) this.context.suspend().catch(() => {});
    console.warn(`${file} could not be loaded (${error?.message || error}); the page plays no music`);
    this.onUnavailable(file);
  }

  // A new run of the program: no track, the music on.
  reset() {
    this.stop();
    this.setMuted(false);
  }

  // `track`: the module's bytes, or a promise of them (null when the file could not be had).
  play(track, loops) {
    this.tracksStarted = (this.tracksStarted || 0) + 1;
    const wanted = { bytes: track, loops };
    this.wanted = wanted;
    if (track && typeof track.then === 'function') {
      wanted.bytes = null;
      track.then((bytes) => {
        if (this.wanted !== wanted) return;  // another track, or none, since
        if (!bytes) this.wanted = null;
        else wanted.bytes = bytes;
        this.apply();
      });
      return;
    }
    this.apply();
  }

  stop() {
    this.wanted = null;
    this.apply();
  }

  apply() {
    if (!this.ready) return;
    if (!this.wanted || !this.wanted.bytes) {  // none, or one still on its way
      this.player.stop();
      return;
    }
    this.player.setRepeatCount(this.wanted.loops ? -1 : 0);
    this.player.play(this.wanted.bytes.buffer.slice(0));
  }

  // M at the keyboard: the track plays on, unheard.
  setMuted(muted) {
    this.muted = muted;
    if (this.player) this.player.setVol(muted ? 0 : 1);
  }

  // The loudest sample of the output's last 2048, 0 when silent.
  level() {
    if (!this.analyser) return 0;
    const samples = new Float32Array(this.analyser.fftSize);
    this.analyser.getFloatTimeDomainData(samples);
    return samples.reduce((loudest, s) => Math.max(loudest, Math.abs(s)), 0);
  }

}
