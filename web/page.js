// The page's side of the game (emscripten's --pre-js): where its lines go, the player's files
// kept in the browser's storage, and sound let out at the first key or click.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var output = typeof document !== 'undefined' ? document.getElementById('output') : null;
  // Every line the game prints, for the page and for its tests.
  Module.lines = [];
  function show(line) {
    Module.lines.push(line);
    console.log(line);
    if (output) {
      output.textContent += line + '\n';
      var kept = output.textContent.split('\n');
      if (kept.length > 40) {
        output.textContent = kept.slice(kept.length - 40).join('\n');
      }
      output.scrollTop = output.scrollHeight;
    }
  }
  Module.print = show;
  Module.printErr = show;
  Module.canvas = document.getElementById('canvas');

  // Browsers start every audio context suspended until the player does something; OpenAL's
  // context is made before that, so each one is resumed at the first key or click.
  var contexts = [];
  var Plain = window.AudioContext || window.webkitAudioContext;
  if (Plain) {
    var Kept = function (options) {
      var context = new Plain(options);
      contexts.push(context);
      return context;
    };
    Kept.prototype = Plain.prototype;
    window.AudioContext = Kept;
    window.webkitAudioContext = Kept;
  }
  function resumeSound() {
    contexts.forEach(function (context) {
      if (context.state === 'suspended') {
        context.resume();
      }
    });
  }
  ['keydown', 'mousedown', 'pointerdown', 'touchstart'].forEach(function (name) {
    window.addEventListener(name, resumeSound, true);
  });

  // The player's files (progress, replays, own levels, settings) live under the home folder,
  // which is IndexedDB through emscripten's IDBFS: read in before the game starts, written
  // back a moment after the game changed something, and when the page is hidden or left.
  var home = '/home/web_user';
  var syncing = false;
  var lastSync = 0;
  function writeBack() {
    if (syncing) {
      return;
    }
    syncing = true;
    lastSync = Date.now();
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.warn('Could not keep the files in the browser: ' + error);
      }
      if (Module.onFilesKept) {
        Module.onFilesKept();
      }
    });
  }
  Module.keepFiles = function () {
    if (Date.now() - lastSync >= 1000) {
      writeBack();
    }
  };
  Module.keepFilesNow = writeBack;
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      writeBack();
    }
  });
  window.addEventListener('pagehide', writeBack);

  // The player's files as text, for the page's tests and for anyone curious in the console.
  Module.playerFiles = {
    home: home,
    read: function (path) {
      return FS.readFile(path, { encoding: 'utf8' });
    },
    list: function (path) {
      return FS.readdir(path);
    },
  };

  // #watch=FILE: a replay file served beside the page, watched as `velmora --replay FILE`
  // does on the desktop (the address's own codes come with the sharing of levels).
  // #play=NAME: one level of the campaign, as `velmora NAME` plays it.
  // #level=CODE and #replay=CODE: a shared level or replay, as `velmora --open CODE` opens it,
  // with the same checks as a pasted code; #daily=YYYY-MM-DD: that day's sky, as --daily.
  var watched = /^#watch=([^&]+)$/.exec(location.hash);
  var played = /^#play=([A-Za-z0-9_.-]+)$/.exec(location.hash);
  var shared = /^#(level|replay)=(.+)$/.exec(location.hash);
  var daily = /^#daily=(.*)$/.exec(location.hash);
  if (watched) {
    Module.arguments = ['--replay', '/tmp/watched.replay'];
  } else if (played) {
    Module.arguments = [played[1]];
  } else if (shared) {
    Module.arguments = ['--open', decodeURIComponent(shared[2])];
  } else if (daily) {
    Module.arguments = daily[1] ? ['--daily', decodeURIComponent(daily[1])] : ['--daily'];
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (watched) {
      addRunDependency('watched replay');
      fetch(decodeURIComponent(watched[1]))
        .then(function (response) {
          if (!response.ok) {
            throw new Error(response.status + ' ' + response.statusText);
          }
          return response.text();
        })
        .then(function (text) {
          FS.writeFile('/tmp/watched.replay', text);
        })
        .catch(function (error) {
          show('The replay ' + watched[1] + ' could not be fetched: ' + error.message);
        })
        .finally(function () {
          removeRunDependency('watched replay');
        });
    }
    FS.mkdirTree(home);
    FS.mount(IDBFS, {}, home);
    addRunDependency('player files');
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('Could not read the files kept in the browser: ' + error);
      }
      removeRunDependency('player files');
    });
  });
  Module.onAbort = function () {
    writeBack();
    show('The game stopped. Reload the page to play on; your progress is kept.');
  };
  Module.onExit = function () {
    writeBack();
    show('The game has ended: reload the page to play again.');
  };
})();
