// The drawing buffer's scale (device pixels per CSS pixel) that holds the frame rate on a GPU
// the screen is too big for: frames that fall under 55 per second lower the scale a step; a
// stretch at full rate raises it a step again; a raise that the frames do not hold is undone and
// the next try waits twice as long, so the picture does not flicker between two scales.
'use strict';

class DynamicResolution {
  constructor(highest) {
    this.highest = highest;
    this.scale = highest;
    this.window = [];  // the intervals (ms) of the frames since the last judgement
    this.calm = 0;     // ms at full rate since the scale last changed
    this.wait = DynamicResolution.firstWait;  // ms at full rate before the next raise
    this.raised = false;  // the last change was a raise the frames have not yet held
  }

  // The most the screen shows (its device pixel ratio, under the page's cap); it may change
  // as a window moves between screens.
  limit(highest) {
    this.highest = highest;
    this.scale = Math.min(this.scale, highest);
  }

  lowest() {
    return Math.min(DynamicResolution.lowest, this.highest);
  }

  // A frame shown `ms` after the one before it. Returns the scale for the frames to come.
  frame(ms) {
    // A hidden page or a scene being loaded says nothing of what the GPU can fill.
    if (ms > DynamicResolution.pauseMs) {
      this.window.length = 0;
      return this.scale;
    }
    this.window.push(ms);
    if (this.window.length < DynamicResolution.frames) return this.scale;
    const sorted = this.window.slice().sort((a, b) => a - b);
    const median = sorted[sorted.length >> 1];
    const spent = this.window.reduce((sum, each) => sum + each, 0);
    this.window.length = 0;
    if (median > DynamicResolution.slowMs) {
      if (this.raised) this.wait = Math.min(2 * this.wait, DynamicResolution.longestWait);
      this.raised = false;
      this.calm = 0;
      this.scale = Math.max(this.lowest(), this.scale * DynamicResolution.step);
    } else if (median < DynamicResolution.fullRateMs) {
      this.calm += spent;
      if (this.raised && this.calm >= DynamicResolution.firstWait) this.raised = false;
      if (this.calm >= this.wait && this.scale < this.highest) {
        this.scale = Math.min(this.highest, this.scale / DynamicResolution.step);
        this.raised = true;
        this.calm = 0;
      }
    }
    return this.scale;
  }
}

DynamicResolution.frames = 20;                // judged over a third of a second at 60 fps
DynamicResolution.slowMs = 1000 / 55;         // a median frame slower than this lowers the scale
DynamicResolution.fullRateMs = 17.5;          // 60 fps (vsync's 16.7 ms) with a margin
DynamicResolution.step = 0.85;                // about a quarter fewer pixels a step
DynamicResolution.lowest = 1;                 // one pixel per CSS pixel: labels stay readable
DynamicResolution.firstWait = 3000;
DynamicResolution.longestWait = 24000;
DynamicResolution.pauseMs = 250;
