// The game's sounds through Web Audio, one at a time, in the core's three
// modes. A browser allows sound only after the player's first gesture, and
// may have no device at all: a sound that cannot play is not waited for,
// and one that plays ends by its own length even if the browser never says.
// The player's volumes are two gains, applied at once to what plays: the
// music's, for every file the game loops whenever it plays it (the title's
// once after KRAJ too), and the effects', for every other sound.
import { siteFile } from './files.js';

// "/zvuk/vrata.wav" as the site serves it.
export function soundFile(path) {
  return siteFile(path.replace(/^\//, '').replace(/\.wav$/, '.mp3'));
}

export class Sounds {
  // `modes` are the core's own (Module.SoundMode); `over` is told whenever a
  // sound ends, is cut short, or cannot play.
  constructor(modes, over = () => {}) {
    this.modes = modes;
    this.over = over;
    this.context = null;
    this.buffers = new Map();
    this.playing = null;  // { source, ended, timer }
    this.pendingLoop = null;  // a loop asked for before sound was allowed
    this.silenced = false;
    this.volumes = { music: 1, effects: 1 };
    this.gains = null;  // { music, effects }, made with the context
    this.music = new Set();  // every file looped so far
  }

  // Per cent of each sound's own loudness, as the core says.
  setVolumes(music, effects) {
    this.volumes = { music: music / 100, effects: effects / 100 };
    if (!this.gains) return;
    this.gains.music.gain.value = this.volumes.music;
    this.gains.effects.gain.value = this.volumes.effects;
  }

  // A gesture, in its own handler: sound is allowed from now on. iOS wakes
  // Web Audio only inside a touch's end (or a key's or a mouse button's
  // press), and older ones only for a sound started there: a moment of silence.
  unlock() {
    if (this.silenced) return;
    if (!this.context) {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return;
      try {
        this.context = new Context();
      } catch {
        return;
      }
      const gain = (volume) => {
        const node = this.context.createGain();
        node.gain.value = volume;
        node.connect(this.context.destination);
        return node;
      };
      this.gains = { music: gain(this.volumes.music), effects: gain(this.volumes.effects) };
    }
    if (this.context.state !== 'running') {
      const silence = this.context.createBufferSource();
      silence.buffer = this.context.createBuffer(1, 1, this.context.sampleRate);
      silence.connect(this.context.destination);
      silence.start();
    }
    const resumed = this.context.state === 'running' ? Promise.resolve() : this.context.resume();
    resumed.then(() => {
      const loop = this.pendingLoop;
      this.pendingLoop = null;
      if (loop && !this.playing && !this.silenced) this.play(loop, this.modes.Loop);
    }, () => {});
  }

  get running() {
    return this.context !== null && this.context.state === 'running';
  }

  // Starting a sound stops the one playing, music included; a waited one
  // cut short counts as ended. Answers whether it plays: only then does a
  // waited one end, by `ended`, later.
  play(path, mode, ended = () => {}) {
    this.stop();
    if (mode === this.modes.Loop) this.music.add(path);
    // The music asked for before the first gesture starts at it, unless another sound came since.
    this.pendingLoop = mode === this.modes.Loop && !this.running ? path : null;
    if (!this.running || this.silenced) {
      setTimeout(this.over, 0);
      return false;
    }
    const now = { source: null, ended: mode === this.modes.Wait ? ended : null, timer: 0 };
    this.playing = now;
    this.buffer(path).then((buffer) => {
      if (this.playing !== now) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = mode === this.modes.Loop;
      source.connect(this.music.has(path) ? this.gains.music : this.gains.effects);
      source.onended = () => this.finish(now);
      now.source = source;
      source.start();
      if (mode === this.modes.Wait) now.timer = setTimeout(() => this.finish(now), buffer.duration * 1000 + 500);
    }).catch(() => this.finish(now));
    return true;
  }

  // After the game's end nothing sounds again.
  silence() {
    this.silenced = true;
    this.pendingLoop = null;
    this.stop();
  }

  stop() {
    const was = this.playing;
    if (!was) return;
    if (was.source) {
      was.source.onended = null;
      try { was.source.stop(); } catch { /* never started */ }
    }
    this.finish(was);
  }

  finish(sound) {
    if (this.playing === sound) {
      this.playing = null;
      this.over();
    }
    clearTimeout(sound.timer);
    const ended = sound.ended;
    sound.ended = null;
    if (ended) setTimeout(ended, 0);
  }

  buffer(path) {
    let kept = this.buffers.get(path);
    if (!kept) {
      kept = fetch(soundFile(path))
        .then((response) => {
          if (!response.ok) throw new Error(`${path}: ${response.status}`);
          return response.arrayBuffer();
        })
        .then((bytes) => this.context.decodeAudioData(bytes));
      kept.catch(() => this.buffers.delete(path));
      this.buffers.set(path, kept);
    }
    return kept;
  }
}
