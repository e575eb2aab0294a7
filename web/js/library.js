// The C-callable side of the page (linked with --js-library; declared in web/page.h). In a
// browser these reach the page's overlay (web/js/page.js); under node they print what the page
// would show, so headless runs still show the host's traffic.

mergeInto(LibraryManager.library, {
  veldt_page_in_browser: function () {
    return typeof window === 'object' ? 1 : 0;
  },

  veldt_persist_sync: function () {
    Module.veldtPersist.sync();
  },

  veldt_page_toast: function (text, long) {
    text = UTF8ToString(text);
    if (typeof veldtPage === 'object') veldtPage.toast(text, long !== 0);
    else out('veldt-page: toast "' + text + '"');
  },

  veldt_page_rewarded_video__deps: ['$callUserCallback'],
  veldt_page_rewarded_video: function (seconds, done) {
    const pay = function (paid) {
      callUserCallback(function () { wasmTable.get(done)(paid ? 1 : 0); });
    };
    if (typeof veldtPage === 'object') {
      veldtPage.rewardedVideo(seconds, pay);
    } else {
      out('veldt-page: video shown ' + seconds);
      setTimeout(function () { pay(true); }, seconds * 1000);
    }
  },

  veldt_page_notice: function (title, body, address) {
    title = UTF8ToString(title);
    body = UTF8ToString(body);
    address = address ? UTF8ToString(address) : '';
    if (typeof veldtPage === 'object') veldtPage.notice(title, body, address);
    else out('veldt-page: notice "' + title + '"');
  },

  veldt_page_speak: function (language, title, note, close) {
    if (typeof veldtPage !== 'object') return;
    veldtPage.speak(UTF8ToString(language), UTF8ToString(title), UTF8ToString(note),
                    UTF8ToString(close));
  },

  veldt_page_upright: function () {
    return typeof veldtPage === 'object' && veldtPage.upright() ? 1 : 0;
  },

  veldt_page_vibrate: function (milliseconds) {
    if (typeof navigator === 'object' && navigator.vibrate) navigator.vibrate(milliseconds);
  },

  veldt_page_entered_scene: function (name) {
    if (typeof veldtPage === 'object') veldtPage.enteredScene(UTF8ToString(name));
  },

  veldt_page_set_landscape: function (on) {
    if (typeof veldtPage === 'object') veldtPage.setLandscape(on !== 0);
  },

  veldt_page_safe_insets: function (out) {
    const insets = typeof veldtPage === 'object' ? veldtPage.safeInsets() : null;
    const sides = ['left', 'right', 'top', 'bottom'];
    for (let i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = insets ? insets[sides[i]] : 0;
  },

  veldt_page_on_hidden__deps: ['$callUserCallback'],
  veldt_page_on_hidden: function (changed) {
    if (typeof veldtPage !== 'object') return;
    veldtPage.onHidden(function (hidden) {
      callUserCallback(function () { wasmTable.get(changed)(hidden ? 1 : 0); });
    });
  },

  veldt_page_want_pointer_lock: function (on) {
    if (typeof veldtPage === 'object') veldtPage.wantPointerLock(on !== 0);
  },

  veldt_page_replay_words: function (save, open) {
    if (typeof veldtPage === 'object') veldtPage.replayWords(UTF8ToString(save), UTF8ToString(open));
  },

  veldt_page_watching: function (on) {
    if (typeof veldtPage === 'object') veldtPage.watching(on !== 0);
  },

  veldt_page_download: function (name, data, size) {
    if (typeof veldtPage === 'object') {
      veldtPage.download(UTF8ToString(name), HEAPU8.slice(data, data + size));
    }
  },

  veldt_page_on_replay_file__deps: ['$callUserCallback', 'malloc', 'free'],
  veldt_page_on_replay_file: function (opened) {
    if (typeof veldtPage !== 'object') return;
    veldtPage.onReplayFile(function (bytes) {
      callUserCallback(function () {
        const at = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, at);
        try {
          wasmTable.get(opened)(at, bytes.length);
        } finally {
          _free(at);
        }
      });
    });
  },
});
