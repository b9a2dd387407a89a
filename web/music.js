// The background music in the page: chiptune3 (libopenmpt in an AudioWorklet) plays the
// module the program starts. A browser lets a page sound only after a gesture, so the
// player is made at the first key or click, and plays then the track the program wants.
// The player's code is loaded only then, so it never delays the page's first menu.

export class PageMusic {
  constructor() {
    this.context = null;
    this.player = null;
    this.ready = false;
    this.wanted = null;
    this.muted = false;
  }

  get started() { return this.context !== null; }

  unlock() {
    if (this.context) {
      if (this.context.state === 'suspended') this.context.resume();
      return;
    }
    this.context = new AudioContext();
    // The output is tapped, so a test hears what the page plays.
    this.analyser = this.context.createAnalyser();
    this.analyser.fftSize = 2048;
    this.analyser.connect(this.context.destination);
    import('./chiptune3/chiptune3.js').then(({ ChiptuneJsPlayer }) => {
      this.player = new ChiptuneJsPlayer({ context: this.context, repeatCount: -1 });
      this.player.gain.connect(this.analyser);
      this.player.setVol(this.muted ? 0 : 1);
      this.player.onInitialized(() => {
        this.ready = true;
        this.apply();
      });
    }, (error) => console.warn(`the music player did not load: ${error}`));
  }

  play(bytes, loops) {
    this.tracksStarted = (this.tracksStarted || 0) + 1;
    this.wanted = { bytes, loops };
    this.apply();
  }

  stop() {
    this.wanted = null;
    this.apply();
  }

  apply() {
    if (!this.ready) return;
    if (!this.wanted) {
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
