// The page's side of the web services: each asks the page (Module.cgHost, set by the page).
mergeInto(LibraryManager.library, {
  cgw_open: function (url) { Module.cgHost.openLink(UTF8ToString(url)); },
  cgw_exit: function () { Module.cgHost.exit(); },
  cgw_keep_awake: function () { Module.cgHost.keepAwake(); },
  cgw_cursor: function (visible, hand) { Module.cgHost.cursor(!!visible, !!hand); },
  cgw_message: function (text) { Module.cgHost.message(UTF8ToString(text)); },
});
