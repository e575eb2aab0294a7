// Runs inside every page module before its runtime starts (linked with --pre-js).
//
// The data folder (/data, handed to main as --data-dir) lives in the browser's IndexedDB: it is
// loaded before main runs and saved again whenever the program asks (veldt_persist_sync, after
// each preference write). Under node, where there is no IndexedDB, it is a host folder (the
// VELDT_WEB_DATA environment variable) or, without one, memory only.

Module.veldtDataDir = '/data';

Module.veldtPersist = (function () {
  let backend = 'memory';
  let running = null;  // the save in flight, as a promise
  let again = false;   // a save was asked for while one ran
  let failures = 0;

  function save() {
    return new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) {
          failures++;
          console.error('veldt: saving the data folder failed: ' + error);
        }
        resolve();
      });
    });
  }

  // IndexedDB saves are asynchronous: keep one in flight and fold requests made meanwhile into
  // a single follow-up save, so the last write always reaches the store.
  function sync() {
    if (backend !== 'indexeddb') return;
    if (running) {
      again = true;
      return;
    }
    running = save().then(function next() {
      if (again) {
        again = false;
        return save().then(next);
      }
      running = null;
    });
  }

  return {
    sync: sync,
    // Resolves when every save asked for so far has finished.
    whenIdle: function () {
      return running ? running.then(this.whenIdle.bind(this)) : Promise.resolve();
    },
    backend: function () { return backend; },
    failures: function () { return failures; },
    mount: function () {
      const dir = Module.veldtDataDir;
      FS.mkdir(dir);
      if (typeof indexedDB !== 'undefined') {
        backend = 'indexeddb';
        FS.mount(IDBFS, {}, dir);
        addRunDependency('veldt-data');
        FS.syncfs(true, function (error) {
          if (error) {
            // Play on without saved data rather than not at all, and say so.
            backend = 'memory';
            console.error('veldt: the saved data could not be loaded (' + error +
                          '); this session will not be saved');
          }
          removeRunDependency('veldt-data');
        });
      } else if (ENVIRONMENT_IS_NODE && process.env.VELDT_WEB_DATA) {
        backend = 'node';
        FS.mount(NODEFS, {root: process.env.VELDT_WEB_DATA}, dir);
      }
    },
  };
})();

// What the page's tests read of the running game (app/web_state.h), as an object.
Module.veldtState = function () {
  return JSON.parse(UTF8ToString(Module._veldt_page_state()));
};

Module.preRun = [].concat(Module.preRun || [], function () { Module.veldtPersist.mount(); });

