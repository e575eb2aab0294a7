#pragma once
// The page around a web build's module (web/js/library.js): saving the data folder and the
// simulated host's overlay. Call from the main thread only.

extern "C" {

// 1 in a browser page, 0 under node (a headless run).
int veldt_page_in_browser(void);

// Saves the data folder (/data, in the browser's IndexedDB). Call after every write to it: the
// save runs in the background, and saves asked for while one runs are folded into one more.
void veldt_persist_sync(void);

// A short message at the bottom of the screen, for 2 s (3.5 s when long_duration is nonzero).
void veldt_page_toast(const char* text, int long_duration);

// The rewarded video stand-in: a countdown of `seconds` with a close button. done(1) when the
// countdown ends, done(0) when closed early or when a video is already showing; called once,
// between frames.
void veldt_page_rewarded_video(int seconds, void (*done)(int paid));

// A notice page with a title, a text and, for an http(s) address, a link to it ("" for none).
void veldt_page_notice(const char* title, const char* body, const char* address);

// The language of the host's sheets ("zh" or "en") and the words of the video stand-in and of
// the close button, set before a sheet opens.
void veldt_page_speak(const char* language, const char* video_title, const char* video_note,
                      const char* close);

// Vibrates the phone for `milliseconds` where the browser can (navigator.vibrate).
void veldt_page_vibrate(int milliseconds);

// A scene was entered: at the menu, the page may switch to a new build it has installed.
void veldt_page_entered_scene(const char* name);

// The game plays sideways: a phone held upright is asked to turn, and fullscreen locks the
// screen in landscape where the browser allows. The canvas fills the screen at any shape.
void veldt_page_set_landscape(int on);

// The screen's edges under notches and rounded corners (CSS safe-area insets), in
// drawing-buffer pixels: left, right, top, bottom.
void veldt_page_safe_insets(float out[4]);

// 1 while the page asks for a phone held upright to be turned sideways (the game waits).
int veldt_page_upright(void);

// `changed(1)` when the page is hidden or its window loses focus, `changed(0)` when it is back;
// called between frames (a hidden page gets no frames).
void veldt_page_on_hidden(void (*changed)(int hidden));

// Pointer lock on (granted at the next click or key press) or off.
void veldt_page_want_pointer_lock(int on);

// The words of the page's replay controls in the game's language: "Save replay" (shown while a
// replay is watched) and "Open replay" (a file picker, shown at the menu).
void veldt_page_replay_words(const char* save, const char* open);

// A replay is being watched (1) or no longer (0): the page offers to save it while it is.
void veldt_page_watching(int on);

// Hands the player `size` bytes at `data` as a downloaded file named `name`.
void veldt_page_download(const char* name, const unsigned char* data, int size);

// `opened(data, size)` with the bytes of each file the player opens as a replay (the page's
// picker, or a file dropped on the page), between frames; the bytes are gone after the call.
void veldt_page_on_replay_file(void (*opened)(const unsigned char* data, int size));
}
