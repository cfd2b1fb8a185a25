#include "platform/x11/x11_error_trap.h"

namespace karvelo::x11 {

namespace {

// Only the user-interface thread talks to the X server through this adapter,
// so plain statics suffice.
int trapDepth = 0;
Display* trappedDisplay = nullptr;
XErrorHandler previousHandler = nullptr;
unsigned long trappedErrors = 0;

// Errors come back in the order of the requests: once the server answered the
// last request sent, every error of the requests before it has arrived, and a
// round trip to wait for them would be wasted. Only requests without an answer
// (input, events, attachments) are waited for.
void AwaitAnswers(Display* display) {
  if (LastKnownRequestProcessed(display) < XNextRequest(display) - 1) XSync(display, False);
}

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
    AwaitAnswers(display_);
    XSetErrorHandler(previousHandler);
    trappedDisplay = nullptr;
    previousHandler = nullptr;
  }
}

bool ErrorTrap::Failed() {
  AwaitAnswers(display_);
  return trappedErrors != errorsAtStart_;
}

}  // namespace karvelo::x11
