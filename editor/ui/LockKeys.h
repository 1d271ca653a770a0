// The toggle state of Caps Lock, Num Lock and Scroll Lock, where the
// platform tells it (an X11 display); elsewhere unknown.
#pragma once

namespace tavrenol {

struct LockKeyState {
  bool known = false;
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

LockKeyState QueryLockKeys();

}  // namespace tavrenol
