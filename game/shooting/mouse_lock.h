#pragma once
// The process-wide cursor lock: while locked the cursor is hidden. The window shell reads
// cursor_visible().

namespace veldt::game {

class MouseLock {
 public:
  static bool MouseLocked() { return mouseLocked; }
  static void MouseLocked(bool v) {
    mouseLocked = v;
    cursorVisible = !v;
  }
  static bool cursor_visible() { return cursorVisible; }

 private:
  inline static bool mouseLocked = false;
  inline static bool cursorVisible = true;
};

}  // namespace veldt::game
