// The web game's page: loads the program and every movie, setting and sound description before
// the game starts (so a recipe attaches on the next tick, as on the desktop), then runs it on
// each animation frame with the player's pointer, keys and the page's lifecycle, and offers the
// scripted driver as window.cookgame.command(line).
'use strict';
(function () {
  const canvas = document.getElementById('stage');
  const loading = document.getElementById('loading');
  const messageBox = document.getElementById('message');
  const fullscreenButton = document.getElementById('fullscreen');
  let game = null;
  let allData = Promise.resolve();
  let dataIn = false;
  let driven = false;  // a command came: the driver owns the clock
  let pointerId = null;
  let wakeLock = null;
  let wakeWanted = false;
  const saidOnce = new Set();

  function sayOnce(what) {
    if (saidOnce.has(what)) return;
    saidOnce.add(what);
    console.warn('cookgame: ' + what);
  }

  function message(text) {
    messageBox.textContent = messageBox.hidden ? text : messageBox.textContent + '\n' + text;
    messageBox.hidden = false;
  }
  messageBox.addEventListener('click', function () { messageBox.hidden = true; });

  function withString(text, fn) {
    const size = game.lengthBytesUTF8(text) + 1;
    const ptr = game._malloc(size);
    game.stringToUTF8(text, ptr, size);
    try {
      return fn(ptr);
    } finally {
      game._free(ptr);
    }
  }

  function requestWakeLock() {
    if (!wakeWanted || document.visibilityState !== 'visible' || wakeLock) return;
    if (!('wakeLock' in navigator)) {
      sayOnce('this browser cannot keep the screen awake (no Screen Wake Lock)');
      return;
    }
    navigator.wakeLock.request('screen').then(function (lock) {
      wakeLock = lock;
      lock.addEventListener('release', function () { wakeLock = null; });
    }, function () { /* refused (a hidden page, a battery saver): asked again when shown */ });
  }

  // What the program asks of the page.
  const host = {
    openLink: function (url) { window.open(url, '_blank', 'noopener'); },
    keepAwake: function () {
      wakeWanted = true;
      requestWakeLock();
    },
    // Leaving the game leaves the page, all at once: back where the player came from, or,
    // opened on its own, a closed tab or a last word where a page may not close itself.
    exit: function () {
      game.cgAudio.setHidden(true);
      canvas.hidden = true;
      fullscreenButton.hidden = true;
      message('Thanks for playing! You can close this page now.');
      if (history.length > 1) history.back();
      else window.close();
    },
    cursor: function (visible, hand) {
      canvas.style.cursor = !visible ? 'none' : hand ? 'pointer' : 'default';
    },
    message: message,
  };

  async function processorArch() {
    const ua = navigator.userAgent;
    // Phones and tablets run on ARM; an iPad asks for desktop pages as a Mac with touch.
    if (/arm|aarch64/i.test(ua) || /Android|iPhone|iPad|iPod/.test(ua) ||
        (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1)) {
      return 'ARM';
    }
    const data = navigator.userAgentData;
    if (data && data.getHighEntropyValues) {
      try {
        const v = await data.getHighEntropyValues(['architecture']);
        if (/arm/i.test(v.architecture || '')) return 'ARM';
      } catch (e) { /* not told: as a desktop */ }
    }
    return 'x86';
  }

  async function fetchBytes(path) {
    const response = await fetch(path);
    if (!response.ok) throw new Error(path + ': ' + response.status + ' ' + response.statusText);
    return new Uint8Array(await response.arrayBuffer());
  }

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w) canvas.width = w;
    if (canvas.height !== h) canvas.height = h;
  }

  function frame() {
    fitCanvas();
    const drew = game._cg_frame(performance.now());
    if (drew && api.firstFrameMs === null) {
      api.firstFrameMs = performance.now();
      loading.hidden = true;
      prepareSounds();
    }
    requestAnimationFrame(frame);
  }

  let soundsToPrepare = [];
  // Synthesises the sounds one at a time while the page has nothing else to do.
  function prepareSounds() {
    const idle = window.requestIdleCallback || function (fn) { return setTimeout(fn, 50); };
    idle(function next() {
      const file = soundsToPrepare.shift();
      if (!file) return;
      withString(file, game._cg_render_sound);
      idle(next);
    });
  }

  function toCanvas(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / Math.max(r.width, 1),
            (e.clientY - r.top) * canvas.height / Math.max(r.height, 1)];
  }

  function unlockAudio() {
    const activation = navigator.userActivation;
    if (!activation || activation.isActive) game.cgAudio.unlock();
  }

  // The keys the game takes, by the names the program knows: Back, the tap assist's switch and
  // the keyboard focus's keys.
  const keyNames = {
    Escape: 'back', F2: 'f2', Enter: 'enter', ' ': 'space',
    ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down',
  };
  const moves = new Set(['tab', 'shift+tab', 'left', 'right', 'up', 'down']);
  function keyName(e) {
    if (e.key === 'Tab') return e.shiftKey ? 'shift+tab' : 'tab';
    return keyNames[e.key] || null;
  }

  function listen() {
    // One pointer plays: a second finger is ignored until the first lifts.
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (!dataIn || pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      pointerId = e.pointerId;
      canvas.setPointerCapture(e.pointerId);
      const p = toCanvas(e);
      game._cg_pointer(0, p[0], p[1]);
      unlockAudio();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (pointerId !== null ? e.pointerId !== pointerId : e.pointerType !== 'mouse') return;
      const p = toCanvas(e);
      game._cg_pointer(1, p[0], p[1]);
    });
    const up = function (e) {
      if (e.pointerId !== pointerId) return;
      pointerId = null;
      const p = toCanvas(e);
      game._cg_pointer(2, p[0], p[1]);
      unlockAudio();
    };
    canvas.addEventListener('pointerup', up);
    canvas.addEventListener('pointercancel', up);
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    canvas.addEventListener('click', unlockAudio);

    window.addEventListener('keydown', function (e) {
      if (e.key === 'F11') {
        e.preventDefault();
        toggleFullscreen();
      } else if (!e.altKey && !e.ctrlKey && !e.metaKey) {
        const name = keyName(e);
        // A key held down repeats only the focus's moves.
        if (name && (!e.repeat || moves.has(name))) {
          e.preventDefault();
          withString(name, game._cg_key);
        }
      }
      unlockAudio();
    });
    fullscreenButton.addEventListener('click', toggleFullscreen);

    const setShown = function (shown) {
      game._cg_active(shown ? 1 : 0);
      game.cgAudio.setHidden(!shown);
      if (shown) requestWakeLock();
    };
    document.addEventListener('visibilitychange', function () {
      setShown(document.visibilityState === 'visible');
    });
    // Leaving the page (Back, another address) and coming back to it from the browser's history.
    window.addEventListener('pagehide', function () { setShown(false); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) setShown(true); });
  }

  function toggleFullscreen() {
    const root = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    } else if (root.requestFullscreen) {
      root.requestFullscreen().catch(function () { sayOnce('fullscreen was refused'); });
    }
  }

  async function start() {
    const files = await (await fetch('files.json')).json();
    const arch = processorArch();
    const program = createCookgame({
      cgHost: host,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
    });
    // Every file is asked for at once; a file that did not arrive is reported by the game when
    // it needs it.
    const bytes = files.data.map(function (f) {
      return fetchBytes('assets/' + f).catch(function () { return null; });
    });
    game = await program;
    game.FS.mkdir('/assets');
    game.FS.mkdir('/assets/sounds');
    game.FS.mkdir('/assets/po');
    const store = function (i) {
      return bytes[i].then(function (data) {
        if (data) game.FS.writeFile('/assets/' + files.data[i], data);
      });
    };
    // The game starts with the shell, the settings and the sounds; the recipes' movies follow
    // while the intro plays, and the player's pointer waits for them (so does the driver).
    const later = function (f) { return /\.movie$/.test(f) && f !== 'shell.movie'; };
    await Promise.all(files.data.map(function (f, i) { return later(f) ? null : store(i); }));
    allData = Promise.all(files.data.map(function (f, i) { return later(f) ? store(i) : null; }))
      .then(function () { dataIn = true; });
    soundsToPrepare = files.data.filter(function (f) { return f.startsWith('sounds/'); })
      .map(function (f) { return f.replace(/\.json$/, '.wav'); });
    const canvasId = game.cgCanvas.add(canvas);
    fitCanvas();
    const archName = await arch;
    // The texts' language: ?lang=CODE, else the browser's; ?assist=1 starts with the tap assist.
    const query = new URLSearchParams(location.search);
    const ok = withString(archName, function (archPtr) {
      return withString(query.get('lang') || '', function (langPtr) {
        return withString(navigator.language || '', function (browserPtr) {
          return game._cg_start(canvasId, archPtr, langPtr, browserPtr,
                                query.get('assist') === '1' ? 1 : 0);
        });
      });
    });
    if (!ok) {
      loading.hidden = true;
      return false;
    }
    if (driven) game._cg_drive();
    listen();
    requestAnimationFrame(frame);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        sayOnce('the game cannot be kept for offline play: ' + e.message);
      });
    }
    return true;
  }

  const ready = start().catch(function (e) {
    loading.hidden = true;
    message('The game could not load: ' + e.message);
    return false;
  });

  const api = {
    firstFrameMs: null,
    ready: ready,
    // One driver command; a Promise of its JSON answer (null for a blank line or a comment).
    command: function (line) {
      // The clock is the driver's from the moment of the first command, not of its answer.
      driven = true;
      if (game && game._cg_drive) game._cg_drive();
      return ready.then(function (ok) { return allData.then(function () { return ok; }); })
        .then(function (ok) {
        if (!ok) return JSON.stringify({ ok: false, error: 'the game did not start' });
        const answer = withString(String(line), function (ptr) {
          return game.UTF8ToString(game._cg_command(ptr));
        });
        return answer === '' ? null : answer;
      });
    },
    // A command that only reads the game (state, get PATH, find NAME): the page keeps its clock.
    inspect: function (line) {
      if (!game) return null;
      return JSON.parse(withString(String(line), function (ptr) {
        return game.UTF8ToString(game._cg_inspect(ptr));
      }));
    },
    // What reached Web Audio: { file, loops, loop, seconds } for each playback started.
    sounds: function () { return game ? game.cgAudio.started.slice() : []; },
    // Draws the stage once more, for timing a frame; its cost in milliseconds.
    drawFrame: function () {
      const t0 = performance.now();
      game._cg_redraw();
      return performance.now() - t0;
    },
  };
  window.cookgame = api;
})();
