#include "platform/x11/x11_error_trap.h"

namespace karvelo::x11 {

namespace {

// Only the user-interface thread talks to the X server through this adapter,
// so plain statics suffice.
int trapDepth = 0;
Display* trappedDisplay = nullptr;
XErrorHandler previousHandler = nullptr;
unsigned long trappedErrors = 0;

int CountError(Display* display, XErrorEvent* event) {
  if (display == trappedDisplay) {
    ++trappedErrors;
    return 0;
  }
  return previousHandler ? previousHandler(display, event) : 0;
}

}  // namespace

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
  if (trapDepth++ == 0) {
    trappedDisplay = display;
    previousHandler = XSetErrorHandler(CountError);
  }
  errorsAtStart_ = trappedErrors;
}

ErrorTrap::~ErrorTrap() {
  if (--trapDepth == 0) {
    XSync(display_, False);
    XSetErrorHandler(previousHandler);
    trappedDisplay = nullptr;
    previousHandler = nullptr;
  }
}

bool ErrorTrap::Failed() {
  XSync(display_, False);
  return trappedErrors != errorsAtStart_;
}

}  // namespace karvelo::x11
