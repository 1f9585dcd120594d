// Runs before the game's main(): puts the data folder (where SDL keeps the app's data, /libsdl)
// on the browser's IndexedDB and reads it back first, so a returning player's save is there when
// the game starts. Every file closed, moved or deleted under it marks it changed; flush(), called
// after each frame and when the page is hidden, writes the changes back in one IndexedDB
// transaction, so the stored copy moves from one whole state to the next (a save written to a
// temporary file and renamed over the old one is never stored half-written). Closing the tab
// while a write is in flight keeps the state of the write before it.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var root = '/libsdl';
  var data = {
    changed: false,
    writing: false,
    flush: function () {
      if (!data.changed || data.writing) return;
      data.changed = false;
      data.writing = true;
      FS.syncfs(false, function (error) {
        data.writing = false;
        if (error) console.warn('[DataFolder] The data could not be written to the browser storage: ' + error);
        data.flush();  // what changed meanwhile
      });
    },
  };
  function touched(path) {
    if (path && path.indexOf(root + '/') === 0) data.changed = true;
  }
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  // The file system's own calls, watched: a file closed, moved or removed, a folder made.
  function watch(name, pathOf) {
    var call = FS[name];
    FS[name] = function () {
      var result = call.apply(FS, arguments);
      touched(pathOf.apply(null, arguments));
      return result;
    };
  }
  watch('close', function (stream) { return stream && stream.path; });
  watch('rename', function (from, to) { return to; });
  watch('unlink', function (path) { return path; });
  watch('rmdir', function (path) { return path; });
  watch('mkdir', function (path) { return path; });
  Module.starspinData = data;
  addRunDependency('starspin-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('[DataFolder] The saved data could not be read from the browser storage: ' + error);
    removeRunDependency('starspin-data');
  });
  window.addEventListener('pagehide', function () { data.flush(); });
});
