// The page's side of WebSound. Sounds asked for before the player's first gesture wait, each on
// its own timeline: when audio starts, one still within its playing time starts where it would be
// by now, one already over is never heard late, and none plays twice.
mergeInto(LibraryManager.library, {
  $CGA__postset: 'CGA.live = new Map(); Module["cgAudio"] = CGA;',
  $CGA: {
    ctx: null,
    master: null,
    panner: null,
    missing: false,
    volume: 1,
    pan: 0,
    sounds: {},      // file: { channels: [Float32Array], frames, rate, audio: AudioBuffer }
    live: null, // a Map: playback id to { file, loops, at, source }
    started: [],     // what reached Web Audio, for the tests: { file, loops, loop, seconds }
    now: function () { return performance.now(); },
    buffer: function (sound) {
      if (!sound.audio) {
        sound.audio = CGA.ctx.createBuffer(sound.channels.length, sound.frames, sound.rate);
        sound.channels.forEach(function (data, c) { sound.audio.copyToChannel(data, c); });
      }
      return sound.audio;
    },
    start: function (id, p) {
      const sound = CGA.sounds[p.file];
      const seconds = sound.frames / sound.rate;
      const times = Math.max(p.loops, 1);
      const total = seconds * times;
      const elapsed = Math.max(0, (CGA.now() - p.at) / 1000);
      if (elapsed >= total) {
        CGA.live.delete(id);
        return;
      }
      const source = CGA.ctx.createBufferSource();
      source.buffer = CGA.buffer(sound);
      source.connect(CGA.master);
      if (times > 1) {
        source.loop = true;
        source.start(0, elapsed % seconds);
        source.stop(CGA.ctx.currentTime + total - elapsed);
      } else {
        source.start(0, elapsed);
      }
      source.onended = function () {
        if (CGA.live.get(id) === p) CGA.live.delete(id);
      };
      p.source = source;
      CGA.started.push({ file: p.file, loops: p.loops, loop: source.loop, seconds: total });
      if (CGA.started.length > 1000) CGA.started.shift();
    },
    startWaiting: function () {
      if (!CGA.ctx || CGA.ctx.state !== 'running') return;
      CGA.live.forEach(function (p, id) { if (!p.source) CGA.start(id, p); });
    },
    applyVolume: function () {
      if (!CGA.ctx) return;
      CGA.master.gain.value = CGA.volume;
      if (CGA.panner) CGA.panner.pan.value = CGA.pan;
    },
    // Called on the player's gestures: audio may start only from one.
    unlock: function () {
      if (CGA.missing) return;
      if (!CGA.ctx) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
          CGA.missing = true;
          console.warn('cookgame: this browser has no Web Audio; the game plays without sound');
          return;
        }
        CGA.ctx = new Context();
        CGA.master = CGA.ctx.createGain();
        if (CGA.ctx.createStereoPanner) {
          CGA.panner = CGA.ctx.createStereoPanner();
          CGA.master.connect(CGA.panner);
          CGA.panner.connect(CGA.ctx.destination);
        } else {
          CGA.master.connect(CGA.ctx.destination);
        }
        CGA.applyVolume();
      }
      if (CGA.ctx.state === 'running') {
        CGA.startWaiting();
      } else if (!CGA.hidden) {
        CGA.ctx.resume().then(CGA.startWaiting, function () {});
      }
    },
    // The page hidden: silence until it shows again.
    setHidden: function (hidden) {
      CGA.hidden = hidden;
      if (!CGA.ctx) return;
      if (hidden) CGA.ctx.suspend().catch(function () {});
      else CGA.ctx.resume().then(CGA.startWaiting, function () {});
    },
    hidden: false,
  },

  cga_buffer__deps: ['$CGA'],
  cga_buffer: function (file, samples, frames, channels, rate) {
    const interleaved = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
    const data = [];
    for (let c = 0; c < channels; c++) {
      const channel = new Float32Array(frames);
      for (let i = 0; i < frames; i++) channel[i] = interleaved[i * channels + c];
      data.push(channel);
    }
    CGA.sounds[UTF8ToString(file)] = { channels: data, frames: frames, rate: rate, audio: null };
  },
  cga_play__deps: ['$CGA'],
  cga_play: function (id, file, loops) {
    const p = { file: UTF8ToString(file), loops: loops, at: CGA.now(), source: null };
    CGA.live.set(id, p);
    if (CGA.ctx && CGA.ctx.state === 'running') CGA.start(id, p);
  },
  cga_stop__deps: ['$CGA'],
  cga_stop: function (id) {
    const p = CGA.live.get(id);
    if (!p) return;
    CGA.live.delete(id);
    if (p.source) p.source.stop();
  },
  cga_stop_all__deps: ['$CGA'],
  cga_stop_all: function () {
    CGA.live.forEach(function (p) { if (p.source) p.source.stop(); });
    CGA.live.clear();
  },
  cga_volume__deps: ['$CGA'],
  cga_volume: function (volume, pan) {
    CGA.volume = volume;
    CGA.pan = Math.max(-1, Math.min(1, pan));
    CGA.applyVolume();
  },
  cga_playing__deps: ['$CGA'],
  cga_playing: function (id) {
    const p = CGA.live.get(id);
    if (!p) return 0;
    // A sound waiting for audio to start is playing as far as the game knows, until its time is up.
    if (p.source) return 1;
    const sound = CGA.sounds[p.file];
    return (CGA.now() - p.at) / 1000 < sound.frames / sound.rate * Math.max(p.loops, 1) ? 1 : 0;
  },
});
