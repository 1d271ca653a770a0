#include "ui/LockKeys.h"

#include <dlfcn.h>

#include <QGuiApplication>

namespace tavrenol {
namespace {

// Xlib is reached through the loader so that the editor neither links nor
// builds against it: the window runs on Wayland or offscreen as well.
struct Xlib {
  using InternAtom = unsigned long (*)(void*, const char*, int);
  using GetNamedIndicator = int (*)(void*, unsigned long, int*, int*, void*, int*);
  InternAtom internAtom = nullptr;
  GetNamedIndicator getNamedIndicator = nullptr;
  unsigned long atoms[3] = {};
  void* display = nullptr;

  static Xlib* Get() {
    static Xlib* xlib = Load();
    return xlib;
  }

  static Xlib* Load() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return nullptr;
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return nullptr;
    static Xlib x;
    x.internAtom = reinterpret_cast<InternAtom>(dlsym(lib, "XInternAtom"));
    x.getNamedIndicator = reinterpret_cast<GetNamedIndicator>(dlsym(lib, "XkbGetNamedIndicator"));
    if (!x.internAtom || !x.getNamedIndicator) return nullptr;
    x.display = x11->display();
    const char* names[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    for (int i = 0; i < 3; ++i) x.atoms[i] = x.internAtom(x.display, names[i], 0);
    return &x;
  }

  bool on(int which) const {
    int state = 0;
    if (!atoms[which] || !getNamedIndicator(display, atoms[which], nullptr, &state, nullptr, nullptr))
      return false;
    return state != 0;
  }
};

}  // namespace

LockKeyState QueryLockKeys() {
  LockKeyState s;
  const Xlib* x = Xlib::Get();
  if (!x) return s;
  s.known = true;
  s.caps = x->on(0);
  s.num = x->on(1);
  s.scroll = x->on(2);
  return s;
}

}  // namespace tavrenol
