// Loads and starts the program, one run at a time. The program's script and its compiled
// WebAssembly are kept once they loaded, so a new run only makes a new instance of it; a
// file that failed is asked for again at the next start. The fonts and the music are the
// program's own business, as on the desktop: one missing is left out, and the program runs
// on without it (the 8x8 font stands in, the music is silent). The music is needed only at a
// first key: it is fetched after the first menu (loadLater), and a track the program starts
// before it is there is played by its name once it is (comingFile).
//
// The program's script and WebAssembly are most of what a first visit waits for, and many a
// server sends them as they are: the site has each also gzipped (a third of the bytes), which
// a browser that can decompress (DecompressionStream) asks for instead. A server that gzips
// its answers itself may have undone that already, so the bytes are unpacked only when they
// begin as gzip does.
const PROGRAM_SCRIPT = 'algoritmi.js';
const PROGRAM_WASM = 'algoritmi.wasm';
const DATA_FILES = ['LITT.CHR', 'LCOM.CHR'];
const LATER_FILES = ['atomix.mod', 'circ.mod'];

// The file the program could not be loaded for, and why.
export class LoadFailure extends Error {
  constructor(file, reason) {
    super(`${file}: ${reason?.message || reason}`);
    this.file = file;
  }
}

const GZIP_MAGIC = [0x1f, 0x8b];

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  return response.arrayBuffer();
}

const canDecompress = () => typeof DecompressionStream === 'function';

// The bytes of one of the program's files, by its gzipped copy where the browser can unpack it.
async function fetchProgramFile(name) {
  if (!canDecompress()) return fetchBytes(name);
  const bytes = await fetchBytes(`${name}.gz`);
  const head = new Uint8Array(bytes, 0, Math.min(2, bytes.byteLength));
  if (head[0] !== GZIP_MAGIC[0] || head[1] !== GZIP_MAGIC[1]) return bytes;
  try {
    return await new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  } catch {
    throw new Error('damaged');
  }
}

// Runs the program's script as the page's own scripts run, once it is fetched (a damaged one
// leaves no program behind, which the caller finds).
async function loadScript(name) {
  const script = document.createElement('script');
  script.textContent = new TextDecoder().decode(await fetchProgramFile(name));
  document.head.append(script);  // an inline script runs here, at once
  script.remove();
}

function memoryOf(instance) {
  return Object.values(instance.exports).find((value) => value instanceof WebAssembly.Memory) || null;
}

export class ProgramLoader {
  constructor() {
    this.factory = null;  // createAlgoritmi, once its script ran
    this.compiled = null;  // the program's WebAssembly.Module
    this.data = new Map();  // the data files that loaded, by name
    this.later = new Map();  // each later file asked for or fetched: { promise, resolve, fetched }
    this.phase = 'idle';  // 'starting', 'running', 'ended' or 'failed' after the first start
    this.program = null;
    this.instances = 0;  // instances made, and runs ended, for the page's tests
    this.ends = 0;
    this.memories = [];  // a weak reference to each instance's memory, for the page's tests
  }

  get busy() { return this.phase === 'starting' || this.phase === 'running'; }

  async loadFactory() {
    if (this.factory) return this.factory;
    try {
      await loadScript(PROGRAM_SCRIPT);
    } catch (error) {
      throw new LoadFailure(PROGRAM_SCRIPT, error);
    }
    if (typeof window.createAlgoritmi !== 'function') throw new LoadFailure(PROGRAM_SCRIPT, 'no program in it');
    this.factory = window.createAlgoritmi;
    return this.factory;
  }

  async loadCompiled() {
    if (this.compiled) return this.compiled;
    try {
      this.compiled = await WebAssembly.compile(await fetchProgramFile(PROGRAM_WASM));
    } catch (error) {
      throw new LoadFailure(PROGRAM_WASM, error);
    }
    return this.compiled;
  }

  async loadData() {
    await Promise.all(DATA_FILES.filter((name) => !this.data.has(name)).map(async (name) => {
      try {
        this.data.set(name, new Uint8Array(await fetchBytes(`data/${name}`)));
      } catch (error) {
        console.warn(`data/${name} could not be loaded (${error.message}); the program runs without it`);
      }
    }));
    return [...this.data];
  }

  // The later file, by the path the program gives it ("/data/atomix.mod"): a promise of its
  // bytes (null when it could not be loaded), or null when it is no later file or it failed.
  comingFile(path) {
    const name = path.replace(/^\/data\//, '');
    if (name === path || !LATER_FILES.includes(name)) return null;
    if (this.data.has(name)) return Promise.resolve(this.data.get(name));
    if (!this.later.has(name)) {
      let resolve;
      const promise = new Promise((done) => { resolve = done; });
      this.later.set(name, { promise, resolve, fetched: false });
    }
    const entry = this.later.get(name);
    return entry.failed ? null : entry.promise;
  }

  // Fetches the later files, once; each that comes is also given to the running program.
  loadLater() {
    for (const name of LATER_FILES) {
      this.comingFile(`/data/${name}`);
      const entry = this.later.get(name);
      if (entry.fetched) continue;
      entry.fetched = true;
      fetchBytes(`data/${name}`).then((buffer) => {
        const bytes = new Uint8Array(buffer);
        this.data.set(name, bytes);
        try {
          if (this.program?.FS) this.program.FS.writeFile(`/data/${name}`, bytes);
        } catch { /* a run that ended meanwhile */ }
        entry.resolve(bytes);
      }, (error) => {
        console.warn(`data/${name} could not be loaded (${error.message}); the program runs without it`);
        entry.failed = true;
        entry.resolve(null);
      });
    }
  }

  // Starts a run with `settings` (the module's page hooks, the module object of the run)
  // unless one runs or is starting; resolves to it once it runs, or to null when the start
  // was refused.
  // `onEnd` is told when the run ends; a run that cannot start rejects with a LoadFailure.
  async start(settings, onEnd) {
    if (this.busy) return null;
    this.phase = 'starting';
    this.program = null;
    try {
      const [factory, compiled, files] = await Promise.all([this.loadFactory(), this.loadCompiled(), this.loadData()]);
      const program = this.makeProgram(settings, compiled, files, onEnd);
      const instantiated = new Promise((resolve, reject) => { program.instantiated = { resolve, reject }; });
      await Promise.all([instantiated, factory(program)]);
      if (this.phase === 'starting') this.phase = 'running';
      return program;
    } catch (error) {
      this.phase = 'failed';
      this.program = null;
      // A program that loaded but did not start may be a script and a WebAssembly of two
      // versions: both are asked for again.
      if (!(error instanceof LoadFailure) || error.file === PROGRAM_WASM) this.factory = this.compiled = null;
      throw error instanceof LoadFailure ? error : new LoadFailure(PROGRAM_WASM, error);
    }
  }

  // The module object of the run is `settings` itself, with what the loader adds.
  makeProgram(settings, compiled, files, onEnd) {
    const program = Object.assign(settings, {
      preRun: [(module) => {
        module.FS.mkdir('/data');
        for (const [name, bytes] of files) module.FS.writeFile(`/data/${name}`, bytes);
      }],
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then((instance) => {
          this.instances++;
          const memory = memoryOf(instance);
          if (memory) this.memories.push(new WeakRef(memory));
          receive(instance);  // the program starts in here, up to its first wait
          program.instantiated.resolve();
        }).catch((error) => program.instantiated.reject(new LoadFailure(PROGRAM_WASM, error)));
        return {};
      },
      onProgramEnd: (exitCode) => this.ended(program, exitCode, onEnd),
      onAbort: (what) => {
        if (this.program === program && this.phase === 'running') this.ended(program, 1, onEnd);
        else program.instantiated?.reject(new LoadFailure(PROGRAM_WASM, what));
      },
    });
    this.program = program;
    return program;
  }

  ended(program, exitCode, onEnd) {
    if (this.program !== program || this.phase === 'ended') return;
    this.phase = 'ended';
    this.ends++;
    onEnd(exitCode);
  }

  // How many instances' memories are still held, after a garbage collection.
  liveMemories() {
    return this.memories.filter((ref) => ref.deref() !== undefined).length;
  }
}
