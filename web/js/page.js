// The page around the module: its arguments from the address, a canvas that fills the screen
// at any shape through resizes and rotations, fullscreen (and a control to leave it), the
// background (a hidden page pauses the game), pointer lock on a user gesture, and the
// simulated host's overlay (toasts, the rewarded video stand-in, notice pages).
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const status = document.getElementById('status');
  const params = new URLSearchParams(location.search);
  // Phones report up to 3 device pixels per CSS pixel. Their GPUs fill 1.5 per CSS pixel at
  // 60 fps where 2 (nearly twice the pixels) drops frames in the busiest missions, and the
  // picture stays sharp.
  const maxPixelRatio = 1.5;

  // URL parameters become the program's arguments. Each value is checked here so nothing odd
  // reaches the command line; a rejected one is reported, never passed on.
  const accepted = {
    channel: {flag: '--channel', pattern: /^[a-z]{1,16}$/},
    age: {flag: '--age', pattern: /^([0-9]|1[0-8])$/},  // the ages the host rates: 0 to 18
    rewards: {flag: '--rewards', pattern: /^(on|off)$/},
  };

  function programArguments() {
    const args = [];
    const scenario = params.get('scenario');
    if (scenario !== null) {
      if (/^[A-Za-z0-9_-]{1,64}$/.test(scenario)) {
        args.push('sim', '/scenarios/' + scenario + '.json');
      } else {
        console.error('veldt-page: ignored scenario "' + scenario +
                      '": letters, digits, _ and - only');
      }
    }
    // A staged start: play goes on from where a scenario's steps leave the game.
    const stage = params.get('stage');
    if (stage !== null) {
      if (/^[A-Za-z0-9_-]{1,64}$/.test(stage)) {
        args.push('--stage', '/scenarios/' + stage + '.json');
      } else {
        console.error('veldt-page: ignored stage "' + stage + '": letters, digits, _ and - only');
      }
    }
    args.push('--data-dir', '/data');  // the folder js/module.js keeps in IndexedDB
    // The browser's language picks the game's language unless the address names a channel.
    const language = navigator.language || '';
    if (/^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8}){0,4}$/.test(language)) {
      args.push('--system-language', language);
    }
    // ?mouse=finger: the left button is a finger, to try the touch controls with a mouse.
    if (params.get('mouse') === 'finger') args.push('--finger-mouse');
    for (const [name, rule] of Object.entries(accepted)) {
      const value = params.get(name);
      if (value === null) continue;
      if (rule.pattern.test(value)) {
        args.push(rule.flag, value);
      } else {
        console.error('veldt-page: ignored ' + name + '="' + value + '"');
      }
    }
    return args;
  }

  // Layout: the canvas fills the screen at any shape (the UI spreads to its edges and the view
  // widens), and its drawing buffer follows its size on screen. Checked every frame, because the
  // module's window code may set the buffer size itself and rotations do not always send a
  // resize. The safe area's insets (notches, rounded corners) are read from CSS, in buffer pixels.
  const safe = document.getElementById('safe');
  let watchingReplay = false;  // a replay is watched (its bar runs along the bottom)
  const insets = {left: 0, right: 0, top: 0, bottom: 0};

  function fit() {
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    const cssWidth = width + 'px';
    const cssHeight = height + 'px';
    if (canvas.style.width !== cssWidth) canvas.style.width = cssWidth;
    if (canvas.style.height !== cssHeight) canvas.style.height = cssHeight;
    const ratio = Math.min(window.devicePixelRatio || 1, maxPixelRatio);
    const pixelWidth = Math.max(1, Math.round(width * ratio));
    const pixelHeight = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== pixelWidth) canvas.width = pixelWidth;
    if (canvas.height !== pixelHeight) canvas.height = pixelHeight;
    const style = getComputedStyle(safe);
    for (const side of ['left', 'right', 'top', 'bottom']) {
      insets[side] = (parseFloat(style['padding-' + side]) || 0) * pixelWidth / Math.max(1, width);
    }
    // The watch bar of a replay takes the bottom of the screen.
    windowed.hidden = !document.fullscreenElement || watchingReplay;
    requestAnimationFrame(fit);
  }

  // The prompt of a phone held upright speaks the browser's language until the game speaks.
  const turn = document.getElementById('turn');
  if (/^zh\b/i.test(navigator.language || '')) {
    document.getElementById('turn-text').textContent = '请把手机横过来玩';
  }
  function upright() {
    return getComputedStyle(turn).display !== 'none';
  }

  // Fullscreen and pointer lock need a user gesture: the wishes are kept and granted at the next
  // tap, click or key press.
  let wantFullscreen = params.get('fullscreen') !== 'off';
  let landscape = false;  // the game plays sideways
  let wantPointerLock = false;

  // The events that count as a user gesture, as browsers define them.
  function isGesture(event) {
    if (event.type === 'keydown') return event.key !== 'Escape';
    if (event.type === 'pointerdown') return event.pointerType === 'mouse';
    return event.pointerType !== 'mouse';
  }

  function onGesture(event) {
    if (!isGesture(event)) return;
    // Fullscreen is for phones and tablets; a desktop window keeps its frame.
    if (wantFullscreen && event.type === 'pointerup' && !document.fullscreenElement &&
        document.fullscreenEnabled) {
      document.documentElement.requestFullscreen({navigationUI: 'hide'}).then(lockOrientation,
          function (error) { console.warn('veldt-page: no fullscreen: ' + error.message); });
    }
    if (wantPointerLock && event.type !== 'pointerup' && document.pointerLockElement !== canvas) {
      canvas.requestPointerLock();
    }
  }

  function lockOrientation() {
    if (!landscape || !screen.orientation || !screen.orientation.lock) return;
    screen.orientation.lock('landscape').catch(function () {});
  }

  // The control that leaves fullscreen, shown while in it; it keeps the page from asking again.
  const windowed = document.getElementById('windowed');
  windowed.addEventListener('click', function (event) {
    event.stopPropagation();
    wantFullscreen = false;
    if (document.fullscreenElement) document.exitFullscreen();
  });

  // A page hidden (another app or tab in front) or a window without focus sends the game to the
  // background: it pauses its mission and falls silent until the page is back.
  let hidden = false;
  let blurred = false;
  let hiddenListener = null;

  function updateHidden() {
    const now = document.hidden || blurred;
    if (now === hidden) return;
    hidden = now;
    console.log('veldt-page: ' + (hidden ? 'hidden' : 'shown'));
    if (hiddenListener) hiddenListener(hidden);
  }
  document.addEventListener('visibilitychange', updateHidden);
  window.addEventListener('blur', function () { blurred = true; updateHidden(); });
  window.addEventListener('focus', function () { blurred = false; updateHidden(); });

  // Installable and offline: worker.js caches the whole game on the first visit and serves it
  // from then on. At the menu, a safe moment, the page looks for a new build (version.txt as
  // cached beside the one served); when there is one, the game holds still while the new
  // build's worker caches it, that worker takes over, and the page loads again on the new build:
  // one switch, never a mix. (A browser's own check finds a new build at any time; its worker
  // then waits for the menu the same way.)
  let registration = null;
  let update = null;       // a new build's worker, installed and waiting
  let atMenu = false;
  let looked = false;      // this page has looked for a new build
  let switching = false;

  function takeOverAtMenu() {
    if (!update || !atMenu || switching) return;
    switching = true;
    console.log('veldt-page: a new version is in, loading it at the menu');
    update.postMessage('take-over');
  }

  function lookForNewBuild() {
    if (looked || !registration || !navigator.serviceWorker.controller) return;
    looked = true;
    const version = function (address, options) {
      return fetch(address, options).then(function (response) {
        return response.ok ? response.text() : null;
      }, function () { return null; });  // no network: play on
    };
    Promise.all([version('version.txt'), version('version.txt?served', {cache: 'no-store'})])
        .then(function ([running, served]) {
          if (!running || !served || running === served || switching) return;
          console.log('veldt-page: a new version is served, loading it');
          status.textContent = 'Updating…';
          // The game's frames would keep the browser from starting the new worker.
          if (Module.pauseMainLoop) Module.pauseMainLoop();
          return registration.update();
        }).catch(function (error) {
          console.warn('veldt-page: the new version did not load: ' + error.message);
          status.textContent = '';
          if (Module.resumeMainLoop) Module.resumeMainLoop();
        });
  }

  function enteredScene(name) {
    atMenu = name === 'Menu';
    replayOpen.hidden = !atMenu || watchingReplay;
    if (atMenu) lookForNewBuild();
    takeOverAtMenu();
  }

  if ('serviceWorker' in navigator && params.get('worker') !== 'off') {
    const waitFor = function (worker) {
      // A worker installed while an older one runs the page is a new build.
      const ready = function () {
        if (worker.state !== 'installed' || !navigator.serviceWorker.controller) return false;
        update = worker;
        takeOverAtMenu();
        return true;
      };
      if (!ready()) worker.addEventListener('statechange', ready);
    };
    const watch = function (found) {
      registration = found;
      if (found.waiting) waitFor(found.waiting);
      if (found.installing) waitFor(found.installing);
      found.addEventListener('updatefound', function () {
        if (found.installing) waitFor(found.installing);
      });
      if (atMenu) lookForNewBuild();
    };
    // Registering again while a worker runs the page can stall in the browser: a page it runs
    // takes the registration there is.
    navigator.serviceWorker.getRegistration().then(function (found) {
      return found ? watch(found) : navigator.serviceWorker.register('worker.js').then(watch);
    }).catch(function (error) {
      console.warn('veldt-page: no offline play: ' + error.message);
    });
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (switching) location.reload();
    });
  }

  // The simulated host's overlay. Texts are set as text, never as markup.
  const toasts = document.getElementById('toasts');
  const video = document.getElementById('video');
  const videoCount = document.getElementById('video-count');
  const notice = document.getElementById('notice');
  let videoRunning = null;  // {timer, finish} while a video shows

  function toast(text, long) {
    const item = document.createElement('div');
    item.className = 'toast';
    item.textContent = text;
    toasts.appendChild(item);
    setTimeout(function () { item.remove(); }, long ? 3500 : 2000);
  }

  // A stand-in for the host's rewarded video: a visible countdown that pays when it ends, or
  // pays nothing when closed early. done(paid) is called exactly once.
  function rewardedVideo(seconds, done) {
    if (videoRunning) {
      console.warn('veldt-page: a rewarded video is already showing');
      done(false);
      return;
    }
    let left = Math.max(0, Math.floor(seconds));
    const finish = function (paid) {
      clearTimeout(videoRunning.timer);
      videoRunning = null;
      video.hidden = true;
      console.log('veldt-page: video ' + (paid ? 'paid' : 'closed early'));
      done(paid);
    };
    const tick = function () {
      videoCount.textContent = String(left);
      if (left === 0) {
        finish(true);
        return;
      }
      left--;
      videoRunning.timer = setTimeout(tick, 1000);
    };
    videoRunning = {timer: 0, finish: finish};
    video.hidden = false;
    console.log('veldt-page: video shown ' + left);
    tick();
  }

  document.getElementById('video-close').addEventListener('click', function () {
    if (videoRunning) videoRunning.finish(false);
  });

  // A notice page; an address is offered as a link only when it is a web address.
  function showNotice(title, body, address) {
    document.getElementById('notice-title').textContent = title;
    document.getElementById('notice-body').textContent = body;
    const link = document.getElementById('notice-link');
    let url = null;
    try {
      url = address ? new URL(address) : null;
    } catch (error) {
      url = null;
    }
    link.hidden = !(url && (url.protocol === 'https:' || url.protocol === 'http:'));
    if (!link.hidden) {
      link.href = url.href;
      link.textContent = url.href;
    } else if (address) {
      console.error('veldt-page: not a web address: "' + address + '"');
    }
    notice.hidden = false;
    console.log('veldt-page: notice "' + title + '"');
  }

  document.getElementById('notice-close').addEventListener('click', function () {
    notice.hidden = true;
  });

  // The host's sheets speak the game's current language.
  function speak(language, videoTitle, videoNote, close) {
    document.documentElement.lang = language;
    document.getElementById('turn-text').textContent =
        language === 'zh' ? '请把手机横过来玩' : 'Turn your phone sideways to play';
    video.querySelector('h1').textContent = videoTitle;
    video.setAttribute('aria-label', videoTitle);
    document.getElementById('video-note').textContent = videoNote;
    document.getElementById('notice-close').textContent = close;
    document.getElementById('video-close').setAttribute('aria-label', close);
  }

  // Replays: "Save replay" while one is watched downloads it; "Open replay" at the menu (or a
  // file dropped anywhere on the page) plays one. The game checks what it is given.
  const replaySave = document.getElementById('replay-save');
  const replayOpen = document.getElementById('replay-open');
  const replayFile = document.getElementById('replay-file');
  let replayListener = null;
  let pendingReplays = [];  // files opened before the game listens

  // A replay holds at most 4 MB (the game refuses a longer file as over-long): a larger file is
  // read no further than that.
  const replayLimit = 4 * 1024 * 1024 + 1;

  function openReplay(file) {
    if (!file) return;
    file.slice(0, replayLimit).arrayBuffer().then(function (buffer) {
      const bytes = new Uint8Array(buffer);
      console.log('veldt-page: opening replay ' + file.name + ' (' + bytes.length + ' bytes)');
      if (replayListener) replayListener(bytes);
      else pendingReplays.push(bytes);
    }, function (error) {
      console.error('veldt-page: the replay could not be read: ' + error.message);
    });
  }

  replaySave.addEventListener('click', function (event) {
    event.stopPropagation();
    if (Module._veldt_page_save_replay) Module._veldt_page_save_replay();
  });
  replayOpen.addEventListener('click', function (event) {
    event.stopPropagation();
    replayFile.click();
  });
  replayFile.addEventListener('change', function () {
    openReplay(replayFile.files[0]);
    replayFile.value = '';  // the same file can be opened again
  });
  window.addEventListener('dragover', function (event) { event.preventDefault(); });
  window.addEventListener('drop', function (event) {
    event.preventDefault();
    if (event.dataTransfer && event.dataTransfer.files.length) {
      openReplay(event.dataTransfer.files[0]);
    }
  });

  function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  window.veldtPage = {
    upright: upright,
    speak: speak,
    toast: toast,
    rewardedVideo: rewardedVideo,
    notice: showNotice,
    setLandscape: function (on) {
      landscape = on;
      document.body.classList.toggle('landscape', on);
    },
    safeInsets: function () { return insets; },
    wantFullscreen: function (on) { wantFullscreen = on; },
    onHidden: function (listener) { hiddenListener = listener; },
    enteredScene: enteredScene,
    replayWords: function (save, open) {
      replaySave.textContent = save;
      replayOpen.textContent = open;
    },
    watching: function (on) {
      watchingReplay = on;
      replaySave.hidden = !on;
      replayOpen.hidden = on || !atMenu;
    },
    download: download,
    onReplayFile: function (listener) {
      replayListener = listener;
      pendingReplays.forEach(listener);
      pendingReplays = [];
    },
    wantPointerLock: function (on) {
      wantPointerLock = on;
      if (!on && document.pointerLockElement) document.exitPointerLock();
    },
  };

  for (const type of ['pointerdown', 'pointerup', 'keydown']) {
    window.addEventListener(type, onGesture, true);
  }
  // Keep the browser's own touch gestures (scroll, zoom, long-press menu) off the game.
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  canvas.addEventListener('touchstart', function (event) { event.preventDefault(); },
                          {passive: false});
  fit();

  window.Module = {
    canvas: canvas,
    arguments: programArguments(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    setStatus: function (text) { status.textContent = text; },
    onAbort: function (what) { status.textContent = 'The game stopped: ' + what; },
  };
})();
